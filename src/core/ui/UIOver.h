#pragma once

#include "core/framework/SceneSingleton.h"

/// The canvas in front of the main screen, with the layers that popups are put in.
class UIOver : public SceneSingleton<UIOver> {
public:
    Handle<Node> popupContainer;
    /// In front of the popups; it holds equipment cards.
    Handle<Node> defaultTop;

    void Bind(Binder& bind) override;
};
