#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Toggle;

/// Base of the pages that are divided into sub-tabs, which have the id `tabs`.
class TabbedPage : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    void OnFirstFrame() override;
    /// After a tab has come to the front, and once for the tab that the page opens with.
    virtual void OnTabShown() {}

    /// The caption is already translated.
    static void SetCaption(const Toggle& tab, const std::string& caption);

    std::vector<Handle<Toggle>> tabs;

private:
    void OnToggleStateChanged(bool isOn);
};
