#pragma once

#include <vector>

#include "core/framework/SceneSingleton.h"

class Toggle;

/// The store tab: the switches of its pages, and the help of the pack page.
class StoreList : public SceneSingleton<StoreList> {
public:
    void Bind(Binder& bind) override;

    /// Turns to the pack page, where the store has one.
    void OpenCristalStore();

protected:
    void OnCreated() override;

private:
    /// Null when the template has no pack page.
    Handle<Toggle> packTab() const;
    bool IsOnPackPage() const;
    void OnToggleStateChanged(bool on);
    void TouchedHelp();

    std::vector<Handle<Toggle>> tabs;
    Handle<Box> help;
};
