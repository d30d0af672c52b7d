#pragma once

#include <string>

#include "core/framework/SingleInstanceUI.h"

class ScrollView;

/// Every guild mark, those that the guild does not own locked; the master picks the guild's mark here.
class GuildMarkSelectionPanel : public SingleInstanceUI<GuildMarkSelectionPanel> {
public:
    void Bind(Binder& bind) override;
    void Show(const Handle<Node>& parent) override;

protected:
    void OnActivated() override;

private:
    void AddMarkCode(bool isLock, const std::string& markCode);
    void Touched(bool isLock, const std::string& markCode);

    Handle<ScrollView> scrollRect;
    Handle<Node> selectionOverlay;
};
