/*
 * Runs the guild chat over socket rooms, driven by the status of the connection. When it becomes
 * Ready the room list is rebuilt, and the current room and the command room are joined. Joining
 * asks for the history, which is merged with the lines that came in meanwhile. currentChats holds
 * the result and is what the view is given. History and messages carry the name of their room, and
 * are dropped once another room is current.
 */
#include "guild/chat/ChatSocketManager.h"

#include <algorithm>

#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/framework/StringExtension.h"
#include "core/framework/TextFormat.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "guild/GuildManager.h"
#include "player/Player.h"
#include "player/records/Account.h"

REGISTER_COMPONENT(ChatSocketManager);

namespace {

using Status = QZSocketIo::Status;

/// "접속중" with as many dots as the connection has come steps.
std::string Connecting(std::string_view form = "{0}") {
    return FormatText(form, Localization::Format("접속중"));
}

}  // namespace

void ChatSocketManager::Bind(Binder& bind) {
    view.Bind(bind, "roomText", "roomButton");
    bind.Handler("Hide", &ChatSocketManager::Hide);
    bind.Handler("TouchedSendButton", &ChatSocketManager::TouchedSendButton);
    bind.Handler("TouchedNextRoomButton", &ChatSocketManager::TouchedNextRoomButton);
}

// Sending starts locked and is opened by the answer to JoinRoom, as there is no room to send to
// before.
void ChatSocketManager::OnCreated() {
    view.ShowNewIcon(false);
    view.Prepare();
    view.ClearText();
    view.SetTitle(Connecting());
    view.SetSending(false);
}

void ChatSocketManager::OnActivated() {
    Listen(Player::UpdatedGuildInfo, &ChatSocketManager::UpdatedGuildInfo);
    statusListener = QZSocketIo::Instance()->AddChangedStatusEvent(
        WhileAlive([this](Status status) { SocketChangedStatus(status); }));
}

void ChatSocketManager::OnDeactivated() {
    // The listener goes before the disconnection, so that the change of status it causes is not
    // handled by an object being switched off.
    statusListener = {};
    view.Close();
    if (QZSocketIo::IsInstanced()) QZSocketIo::Instance()->ForceDisconnect();
}

std::string ChatSocketManager::GetGuildRoomName() {
    return "Chat@G" + std::to_string(GuildManager::Instance()->guild->id);
}

std::string ChatSocketManager::GetWorldCommandRoomName() {
    return "Cmd@" + AccountManager::Instance()->account->server;
}

void ChatSocketManager::Show() {
    ResourceManager::PlayUISound("OpenPanel");
    GameManager::LogEvent("ChatPanel", "Show");
    view.Open();
    view.ClearText();
    // Replaces the earlier head row, so a notice changed since the last opening is shown.
    AppendHeadRow(currentChats);
    ShowChats(true);
}

void ChatSocketManager::Hide() {
    view.Close();
}

void ChatSocketManager::SendChatCommand(const std::string& command) {
    QZSocketIo::Instance()->Send(GetWorldCommandRoomName(), command);
}

// The dots count the steps: none at first, one while Connecting, two when Connected, three when
// Ready. Ready can come again after a lost connection, and both rooms are then joined anew.
void ChatSocketManager::SocketChangedStatus(Status status) {
    if (status == Status::Ready) {
        view.SetTitle(Connecting("{0}..."));
        InitMyChatRooms();
        JoinCommandRoom();
        return;
    }
    view.SetSending(false);
    view.SetTitle(Connecting(status == Status::Connecting ? "{0}." : status == Status::Connected ? "{0}.." : "{0}"));
}

void ChatSocketManager::InitMyChatRooms() {
    myChatRooms.clear();
    if (GuildManager::Instance()->guild->id > 0) {
        myChatRooms.push_back({GetGuildRoomName(), Localization::Format("길드채널")});
    }
    // Looked up after the rebuild: a room that is still listed is kept, and one that is gone gives
    // -1, which ChangeRoom turns into the first room.
    ChangeRoom(IndexOf(currentChatRoom.name));
}

void ChatSocketManager::ChangeRoom(int index) {
    // The name is copied into the callback because currentChatRoom is overwritten below.
    QZSocketIo::Instance()->LeaveRoom(currentChatRoom.name,
                                      [name = currentChatRoom.name] { Log::Info("LeaveRoom " + name); });
    // Without a guild there is no room to show, so the panel closes.
    if (myChatRooms.empty()) {
        currentChatRoom = {};
        Hide();
        return;
    }
    const bool isInList = index >= 0 && index < std::ssize(myChatRooms);
    currentChatRoom = myChatRooms[isInList ? index : 0];
    JoinRoom(currentChatRoom);
}

void ChatSocketManager::TouchedNextRoomButton() {
    // An unknown room has index -1 and so leads to 0; with a single room the step wraps round and
    // joins that room again.
    const int next = IndexOf(currentChatRoom.name) + 1;
    ChangeRoom(next < std::ssize(myChatRooms) ? next : 0);
}

void ChatSocketManager::JoinRoom(const ChatRoom& room) {
    const auto onJoined = WhileAlive([this, room] {
        view.SetTitle(room.title);
        view.SetSending(true, true);
        // Cleared before the history is asked for, so whatever gathers here until the answer comes
        // is live lines of this room, which ReceivedHistory merges.
        currentChats.clear();
        QZSocketIo::Instance()->Request<ChatRows::Rows>("history", room.name,
                                                        WhileAlive([this, name = room.name](ChatRows::Rows records) {
                                                            ReceivedHistory(name, std::move(records));
                                                        }));
    });
    QZSocketIo::Instance()->JoinRoom<std::shared_ptr<Chat>>(
        room.name, onJoined,
        WhileAlive([this, name = room.name](std::shared_ptr<Chat> chat) { ReceivedMessage(name, std::move(chat)); }));
}

/// The kingdom filters the commands by their time, so they are passed on as they came, the player's own too.
void ChatSocketManager::JoinCommandRoom() {
    QZSocketIo::Instance()->JoinRoom<std::shared_ptr<Chat>>(
        GetWorldCommandRoomName(), nullptr, [](std::shared_ptr<Chat> chat) {
            if (!chat) return;
            Log::Info("Chat Received:" + chat->message);
            Player::ReceivedChatCommand(chat->userName, chat->message, chat->created);
        });
}

// Say the history holds ids 7 and 6, and 7 and 8 came in live. With the head row the list is 7, 6,
// 0, 7, 8; the second 7 is dropped, and sorting gives 0, 6, 7, 8.
void ChatSocketManager::ReceivedHistory(const std::string& roomName, ChatRows::Rows records) {
    if (roomName != currentChatRoom.name) return;
    // Null records must go first, because the steps below read every row.
    std::erase(records, nullptr);
    AppendHeadRow(records);
    // The live rows come after the new head row. Show may have left an older one with id 0 among
    // them, and the first row of an id is the one kept.
    records.insert(records.end(), currentChats.begin(), currentChats.end());
    // A live line that the history holds too is shown once; the panel's own row, with id 0, comes first.
    ChatRows::Rows rows;
    for (const auto& row : records) {
        if (std::ranges::none_of(rows, [&](const auto& kept) { return kept->id == row->id; })) rows.push_back(row);
    }
    std::ranges::stable_sort(rows, {}, [](const auto& row) { return row->id; });
    currentChats = std::move(rows);
    ShowChats(true);
}

void ChatSocketManager::ReceivedMessage(const std::string& roomName, std::shared_ptr<Chat> chat) {
    if (!chat) return;
    Log::Info("Chat Received:" + chat->message);
    if (roomName != currentChatRoom.name) return;
    currentChats.push_back(std::move(chat));
    // The oldest row makes way when an 81st comes in.
    if (currentChats.size() > kMaxLiveRows) currentChats.erase(currentChats.begin());
    // Does not force the scroll, so a player reading older lines stays there.
    ShowChats(false);
}

// Buttons and input stay locked until the answer, so a line cannot be sent twice. The input is
// cleared only on success; after a refusal the text is still there to send again.
void ChatSocketManager::TouchedSendButton() {
    const std::string text = StringExtension::RemoveTags(view.InputText());
    if (text.empty()) return;
    view.SetSending(false, true);
    QZSocketIo::Instance()->Request<bool>(currentChatRoom.name, text, WhileAlive([this](bool isSent) {
                                              view.SetSending(true, true);
                                              if (!isSent) return;
                                              view.ClearInput();
                                              view.ScrollToBottom();
                                          }));
}

void ChatSocketManager::UpdatedGuildInfo() {
    // Other changes to the guild leave the room alone; rebuilding each time would leave and rejoin
    // it and load the history again.
    if (IndexOf(GetGuildRoomName()) < 0) InitMyChatRooms();
}

void ChatSocketManager::AppendHeadRow(ChatRows::Rows& rows) const {
    // Removed before adding, so that repeated calls leave one head row.
    std::erase_if(rows, [](const auto& row) { return row->playerId == 0; });
    rows.push_back(ChatRows::HeadRow(currentChatRoom.name, currentChatRoom.name == GetGuildRoomName(),
                                     GuildManager::Instance()->guild->notice));
}

void ChatSocketManager::ShowChats(bool needScrollToBottom) {
    view.ShowRows(currentChats, needScrollToBottom);
}

int ChatSocketManager::IndexOf(const std::string& roomName) const {
    const auto found = std::ranges::find(myChatRooms, roomName, &ChatRoom::name);
    return found == myChatRooms.end() ? -1 : static_cast<int>(found - myChatRooms.begin());
}
