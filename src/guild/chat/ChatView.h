#pragma once

#include <string>

#include "engine/scene/Handle.h"
#include "guild/chat/ChatRows.h"

class Binder;
class Button;
class InputField;
class Node;
class ScrollView;
class Text;

/// The widgets of the guild chat panel, which both transports show alike: the channel's title, the rows, the input
/// with its typing rule, the send and channel buttons, and the new-chat icon on the HUD's chat button.
class ChatView {
public:
    /// The title and the channel button have each transport's own names.
    void Bind(Binder& bind, const char* titleId, const char* switchId);
    /// Once, when the panel is created: the channel button is for developers only.
    void Prepare();

    bool IsShown() const;
    bool IsNewIconShown() const;
    /// What keeps the hosted connection open while the panel shows.
    const Handle<Node>& panel() const { return chatPanel; }
    void Open();
    void Close();
    void SetTitle(const std::string& title);
    /// Sending, switching channel and typing.
    void SetSending(bool isEnabled, bool includesInput = false);
    void ClearText();
    const std::string& InputText() const;
    void ClearInput();

    /// The icon follows the newest id also while the panel is hidden; the lines are drawn only while it shows. The
    /// view keeps to the bottom when asked, and when it was already there.
    void ShowRows(const ChatRows::Rows& rows, bool needScrollToBottom);
    void ScrollToBottom();
    void ShowNewIcon(bool isShown);

private:
    Handle<Node> chatPanel;
    Handle<ScrollView> scrollRect;
    Handle<InputField> chatInputField;
    Handle<Text> chatText;
    Handle<Text> titleText;
    Handle<Button> sendButton;
    Handle<Button> switchButton;
};
