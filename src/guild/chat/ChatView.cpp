/*
 * Drives the widgets of the chat panel for its owner, which hands over complete lists of rows.
 * Each list first settles the new-chat icon, and is turned into text only while the panel is
 * shown, so an owner has to pass its rows again after opening. The icon belongs to the top panel,
 * which may not exist; it is then left alone.
 */
#include "guild/chat/ChatView.h"

#include "battle/hud/TopPanel.h"
#include "core/app/GameManager.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/UIOver.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Box.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "player/Player.h"

namespace {

/// Below this the view counts as at the bottom.
constexpr float kBottomPosition = 0.001f;

}  // namespace

void ChatView::Bind(Binder& bind, const char* titleId, const char* switchId) {
    bind.Field("chatPanel", chatPanel);
    bind.Field("scrollRect", scrollRect);
    bind.Field("chatInputField", chatInputField);
    bind.Field("chatText", chatText);
    bind.Field(titleId, titleText);
    bind.Field("sendButton", sendButton);
    bind.Field(switchId, switchButton);
}

void ChatView::Prepare() {
    // Switching channels or rooms by hand is offered in debug mode only.
    switchButton->node().SetActive(GameManager::isDebug());
    chatInputField->characterLimit = 0;
    chatInputField->accepts = [](const std::string& text, const std::string& character) {
        return ChatRows::Accepts(text, character);
    };
}

bool ChatView::IsShown() const {
    return chatPanel->IsActive();
}

bool ChatView::IsNewIconShown() const {
    return TopPanel::IsInstanced() && TopPanel::Instance()->chatNewIcon->IsActive();
}

void ChatView::Open() {
    // In front of the popups that are open.
    chatPanel->SetParent(UIOver::Instance()->popupContainer);
    chatPanel->SetActive(true);
}

void ChatView::Close() {
    chatPanel->SetActive(false);
}

void ChatView::SetTitle(const std::string& title) {
    titleText->SetText(title);
}

void ChatView::SetSending(bool isEnabled, bool includesInput) {
    sendButton->SetInteractable(isEnabled);
    // The switch button follows the send button, so the channel or room cannot be changed while
    // sending is locked.
    switchButton->SetInteractable(isEnabled);
    if (includesInput) chatInputField->SetInteractable(isEnabled);
}

void ChatView::ClearText() {
    chatText->SetText("");
}

const std::string& ChatView::InputText() const {
    return chatInputField->GetText();
}

void ChatView::ClearInput() {
    chatInputField->SetText("");
}

void ChatView::ShowRows(const ChatRows::Rows& rows, bool needScrollToBottom) {
    const int64_t newestId = ChatRows::NewestId(rows);
    // An empty list says nothing about new chats, so the icon keeps its state.
    if (!rows.empty()) ShowNewIcon(ChatRows::UpdateNewIcon(IsShown(), newestId));
    if (!IsShown()) return;
    // Read before the text is replaced, since new lines change the height and with it the
    // position.
    const bool wasAtBottom = scrollRect->NormalizedPosition().y < kBottomPosition;
    chatText->SetText(ChatRows::Lines(rows, QZHttpManager::ServerNow(), Player::main().localHours));
    if (!rows.empty()) ShowNewIcon(ChatRows::UpdateNewIcon(true, newestId));
    if (needScrollToBottom || wasAtBottom) ScrollToBottom();
}

void ChatView::ScrollToBottom() {
    // The layout has to take in the new text first, or the bottom would be that of the old height.
    Box::LayoutNow();
    scrollRect->SetNormalizedPosition({0, 0});
}

void ChatView::ShowNewIcon(bool isShown) {
    if (TopPanel::IsInstanced()) TopPanel::Instance()->chatNewIcon->SetActive(isShown);
}
