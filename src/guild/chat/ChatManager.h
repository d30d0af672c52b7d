#pragma once

#include <string>
#include <vector>

#include "core/framework/SceneSingleton.h"
#include "guild/chat/ChatView.h"
#include "platform/services/ChatService.h"

/// The guild chat over the hosted chat service, used when the admin setting "kelvorinServer2.3.7" is off. The
/// guild's channel carries its lines, the server's channel the kingdom's commands. The lines are also stored on the
/// game server, which gives them their ids. The connection stays open while anything retains it: the shown panel, and
/// the kingdom map while it is open.
class ChatManager : public SceneSingleton<ChatManager>, private ChatService::Listener {
public:
    struct ChatChannel {
        std::string name;
        std::string title;
    };
    /// How far ahead of the game's clock a command may be dated; later ones would hold back every other.
    static constexpr auto kCommandLead = std::chrono::seconds(60);
    /// The connection waits this long after a release, a connection and a disconnection.
    static constexpr float kSettleDelay = 3;

    DateTime lastCommandDateTime = DateTime::min();
    std::vector<ChatChannel> myChannels;
    ChatChannel currentChannel;
    /// The subscriptions ask the service for no history: the game server has it.
    int historyLengthToFetch = 0;

    void Bind(Binder& bind) override;
    void Show();
    void Hide();
    bool IsShown() const { return view.IsShown(); }
    /// Keeps the connection open for as long as the object retains it.
    void AddRetain(const Handle<Node>& object);
    void RemoveRetain(const Handle<Node>& object);
    /// False, with nothing sent, unless connected.
    bool SendChatCommand(const std::string& command);

    /// "time|kind|text|id", with any "|" of the text made a blank.
    static std::string ConvertToChatMsg(std::string_view type, std::string message, DateTime time, int64_t id);
    static std::string GetGuildChannelName();
    static std::string GetWorldChannelName();

    /// The rows of what a channel has received, in order. New commands of other players are passed on to the kingdom.
    /// What does not read as a message of the game is left out.
    ChatRows::Rows ParseChannel(const std::string& channelName, const std::vector<ChatService::Message>& messages);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void OnDestroyed() override;

private:
    void Update() override;
    void TouchedSendButton();
    void TouchedChannelButton();
    void UpdatedGuildInfo();

    ChatService& Client();
    void UpdateChatConnection(float seconds);
    Task StartConnect(float seconds);
    Task StopConnect(float seconds);
    void Connect();
    void ShowConnecting();
    bool IsRetained();
    void InitChannel(const std::string& channelName);
    void LoadHistory(const std::vector<std::string>& channels);
    void ShowRows(const ChatRows::Rows& rows);
    Task CheckNewChat();

    void OnConnected() override;
    void OnDisconnected() override;
    void OnChatStateChange(ChatService::State state) override;
    void OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) override;
    void OnUnsubscribed(const std::vector<std::string>& channels) override;
    void OnGetMessages(const std::string& channel, const std::vector<ChatService::Message>& messages) override;
    void OnPrivateMessage(const std::string& sender, const std::string& text, const std::string& channel) override;
    void OnStatusUpdate(const std::string& user, int status, bool gotMessage, const std::string& message) override;
    void DebugReturn(ChatService::DebugLevel level, const std::string& message) override;

    ChatService* chatClient = nullptr;
    std::vector<Handle<Node>> retainObjects;
    TaskHandle connectionTask;
    ChatView view;
};
