// The hosted chat's panel and its connection, which lives while anything retains it.

#include "guild/chat/ChatManager.h"

#include <algorithm>

#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/app/Settings.h"
#include "core/framework/TextFormat.h"
#include "core/net/QZHttpManager.h"
#include "core/net/QZSocketIo.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "guild/GuildManager.h"
#include "platform/Platform.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/Account.h"

REGISTER_COMPONENT(ChatManager);

namespace {

using State = ChatService::State;

constexpr float kRetainDelay = 0.1f;
constexpr float kNewChatCheckSeconds = 600;
constexpr const char* kApplicationVersion = "2.0.0";

// The two states in which no connection exists or is being made. Negated, it also covers a
// connection that is still being set up.
bool MayConnect(State state) {
    return state == State::Disconnected || state == State::Uninitialized;
}

}  // namespace

void ChatManager::Bind(Binder& bind) {
    view.Bind(bind, "channelText", "channelButton");
    bind.Handler("Hide", &ChatManager::Hide);
    bind.Handler("TouchedSendButton", &ChatManager::TouchedSendButton);
    bind.Handler("TouchedChannelButton", &ChatManager::TouchedChannelButton);
}

void ChatManager::OnCreated() {
    view.Prepare();
}

void ChatManager::OnActivated() {
    view.ShowNewIcon(false);
    StartTask(CheckNewChat());
    Listen(Player::UpdatedGuildInfo, &ChatManager::UpdatedGuildInfo);
}

/// Nothing can retain the connection of a manager that is no longer in use.
void ChatManager::OnDeactivated() {
    view.Close();
    retainObjects.clear();
    // Disconnects even a connection still being set up, where StopConnect acts only on one that
    // can chat.
    if (chatClient && !MayConnect(chatClient->state())) chatClient->Disconnect();
}

void ChatManager::OnDestroyed() {
    // The service belongs to the platform and outlives this manager, so it must not keep a pointer
    // to it.
    if (chatClient) chatClient->SetListener(nullptr);
}

void ChatManager::Update() {
    // Drives the service every frame; there is nothing to drive until Client() has fetched it.
    if (chatClient) chatClient->Service();
}

// Guild 42 has the channel "G42". Connecting and the check for new chat both use this name, so
// they mean the same channel.
std::string ChatManager::GetGuildChannelName() {
    return "G" + std::to_string(GuildManager::Instance()->guild->id);
}

std::string ChatManager::GetWorldChannelName() {
    return AccountManager::Instance()->account->server;
}

void ChatManager::Show() {
    ResourceManager::PlayUISound("OpenPanel");
    GameManager::LogEvent("ChatPanel", "Show");
    view.Open();
    // Starts a connection if there is none. With one already open nothing is started, so the
    // subscription below fetches the history again into the cleared text.
    AddRetain(view.panel());
    view.ClearText();
    if (chatClient && chatClient->CanChat()) chatClient->Subscribe({currentChannel.name}, historyLengthToFetch);
}

void ChatManager::Hide() {
    view.Close();
    // Only withdraws the panel's own claim: the connection stays while another object retains it.
    RemoveRetain(view.panel());
}

void ChatManager::AddRetain(const Handle<Node>& object) {
    // An object is held once however often it is added, so a single RemoveRetain releases it.
    if (std::ranges::find(retainObjects, object) == retainObjects.end()) retainObjects.push_back(object);
    UpdateChatConnection(kRetainDelay);
}

void ChatManager::RemoveRetain(const Handle<Node>& object) {
    std::erase(retainObjects, object);
    UpdateChatConnection(kSettleDelay);
}

// Goes to the world channel whichever channel is shown. It neither connects nor queues: without a
// usable connection it returns false.
bool ChatManager::SendChatCommand(const std::string& command) {
    if (!chatClient || !chatClient->CanChat()) return false;
    return chatClient->PublishMessage(GetWorldChannelName(),
                                      ConvertToChatMsg("Cmd", command, QZHttpManager::ServerNow(), 0));
}

// Fetches the service on first use and registers as its listener then. The pointer is borrowed
// from the platform, not owned.
ChatService& ChatManager::Client() {
    if (!chatClient) {
        chatClient = Platform::Get().chat.get();
        chatClient->SetListener(this);
        if (GameManager::isDebug()) chatClient->SetDebugLevel(ChatService::DebugLevel::All);
    }
    return *chatClient;
}

bool ChatManager::IsRetained() {
    // An object that is gone retains nothing.
    std::erase_if(retainObjects, [](const Handle<Node>& object) { return !object; });
    return !retainObjects.empty();
}

// Brings the connection in line with the retaining objects after a delay. One task slot serves
// both directions, so a new start or stop replaces the one pending. If an object is retained again
// while still connected, the pending stop is left to run: StopConnect finds the object and does
// nothing.
void ChatManager::UpdateChatConnection(float seconds) {
    if (!IsActive()) return;
    const ChatService& client = Client();
    if (!IsRetained()) {
        connectionTask.Stop();
        connectionTask = StartTask(StopConnect(seconds));
    } else if (MayConnect(client.state())) {
        connectionTask.Stop();
        connectionTask = StartTask(StartConnect(seconds));
    }
}

Task ChatManager::StartConnect(float seconds) {
    Log::Info(FormatText("StartConnect {0}sec", seconds));
    co_await RealSeconds{seconds};
    // Connects only from the callback of the time update, so the situation may have changed twice
    // since the request: during the delay and during the update. Connect therefore checks again.
    DataManager::Instance()->UpdateTime(WhileAlive([this] { Connect(); }));
}

Task ChatManager::StopConnect(float seconds) {
    Log::Info(FormatText("StopConnect {0}sec", seconds));
    co_await RealSeconds{seconds};
    // Checked after the wait, as an object may have been added meanwhile.
    if (!IsRetained() && Client().CanChat()) Client().Disconnect();
}

void ChatManager::Connect() {
    ChatService& client = Client();
    if (!IsRetained() || !MayConnect(client.state())) return;
    const std::string server = AccountManager::Instance()->account->server;
    // The guild channel comes first and so becomes the current one, after a reconnection too.
    myChannels = {{GetGuildChannelName(), Localization::Format("길드채널")},
                  {GetWorldChannelName(), Localization::Format("월드채널")}};
    currentChannel = myChannels.front();
    const std::string& userName = Player::main().userName;
    const std::string token = QZHttpManager::Instance()->token.value_or("");
    // The part of the token and the number sent below must come from the same signature.
    const auto signature = QZSocketIo::SignatureOf(token);
    Log::Info("Chat Connnect:" + userName);
    const bool result = client.Connect({.applicationId = Settings::Get().chatApplicationId,
                                        .applicationVersion = kApplicationVersion,
                                        .region = server == "Global1" ? "EU" : "ASIA",
                                        .userId = userName,
                                        .authToken = token,
                                        .authSignature = signature.subToken,
                                        .authNumber = signature.number,
                                        .address = GameManager::GetSocketServerUrl()});
    Log::Info(FormatText("Chat Connnect Result:{0}", result));
    view.ClearText();
    ShowConnecting();
}

void ChatManager::ShowConnecting() {
    view.SetTitle(Localization::Format("접속중"));
    // Sending is off while the connection is being made.
    view.SetSending(false);
}

void ChatManager::UpdatedGuildInfo() {
    // Guild id 0 means no guild. Hiding also drops the panel's hold on the connection.
    if (GuildManager::Instance()->guild->id == 0) Hide();
}

/// Waits while the icon or the panel already shows, and asks the server only every ten minutes.
Task ChatManager::CheckNewChat() {
    for (;;) {
        // Must stay ahead of the `continue` below: without a wait on that path the loop would spin
        // and never give control back. It also means that a skipped round is tried again after
        // this short delay, not after ten minutes.
        co_await RealSeconds{kSettleDelay};
        if (view.IsNewIconShown() || view.IsShown() || GuildManager::Instance()->guild->id == 0) continue;
        GuildManager::Instance()->IsExistNewChat(GetGuildChannelName(), ChatRows::LastChatId(),
                                                 WhileAlive([this](bool isExist) {
                                                     // The panel may have been opened while the answer
                                                     // was on its way, so it is checked again.
                                                     if (isExist && !view.IsShown()) view.ShowNewIcon(true);
                                                 }));
        co_await RealSeconds{kNewChatCheckSeconds};
    }
}
