/*
 * Answers the back key by deactivating the panel's node.
 */
#include "guild/chat/ChatPanel.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Node.h"

REGISTER_COMPONENT(ChatPanel);

bool ChatPanel::OnPressedBackKey() {
    node().SetActive(false);
    return true;
}
