#pragma once

#include "core/framework/IPressedBackKey.h"
#include "engine/scene/Component.h"

/// The guild chat's popup. It lives apart from the transport that fills it, in front of the other popups, so it
/// answers the back key itself: it hides, as its close button does.
class ChatPanel : public Component, public IPressedBackKey {
public:
    bool OnPressedBackKey() override;
};
