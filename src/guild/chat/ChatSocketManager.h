#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/framework/SceneSingleton.h"
#include "core/net/QZSocketIo.h"
#include "guild/chat/ChatView.h"

/// The guild chat over the game server's Socket.IO rooms: the guild's room carries its lines, the server's command
/// room the kingdom's commands. Used when the admin setting "kelvorinServer2.3.7" is on.
class ChatSocketManager : public SceneSingleton<ChatSocketManager> {
public:
    struct ChatRoom {
        std::string name;
        std::string title;
    };
    static constexpr size_t kMaxLiveRows = 80;

    /// The current room's rows, oldest first.
    ChatRows::Rows currentChats;
    /// The guild's room, while the player has a guild.
    std::vector<ChatRoom> myChatRooms;
    /// Empty while in no room.
    ChatRoom currentChatRoom;

    void Bind(Binder& bind) override;
    void Show();
    void Hide();
    bool IsShown() const { return view.IsShown(); }
    /// Nothing happens while the connection is not ready.
    void SendChatCommand(const std::string& command);

    static std::string GetGuildRoomName();
    static std::string GetWorldCommandRoomName();
    const std::string& CurrentRoomName() const { return currentChatRoom.name; }
    const std::string& CurrentRoomTitle() const { return currentChatRoom.title; }

    /// The answers of the room's "history" request and its messages.
    void ReceivedHistory(const std::string& roomName, ChatRows::Rows records);
    void ReceivedMessage(const std::string& roomName, std::shared_ptr<Chat> chat);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void TouchedSendButton();
    void TouchedNextRoomButton();
    void SocketChangedStatus(QZSocketIo::Status status);
    void InitMyChatRooms();
    void ChangeRoom(int index);
    void JoinRoom(const ChatRoom& room);
    void JoinCommandRoom();
    void UpdatedGuildInfo();
    /// Drops the rows that the panel made and adds the notice or warning row of the current room at the end.
    void AppendHeadRow(ChatRows::Rows& rows) const;
    void ShowChats(bool needScrollToBottom);
    int IndexOf(const std::string& roomName) const;

    ChatView view;
    Subscription statusListener;
};
