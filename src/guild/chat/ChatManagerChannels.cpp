// What the hosted chat service reports, and the texts that travel on its channels.

#include <algorithm>
#include <ranges>

#include "core/framework/StringExtension.h"
#include "core/framework/TextFormat.h"
#include "core/net/QZHttpManager.h"
#include "core/net/ValueText.h"
#include "guild/GuildManager.h"
#include "guild/chat/ChatManager.h"
#include "platform/codec/ChatText.h"
#include "player/Player.h"

namespace {

// Separates names with a comma and a blank but puts none in front: "a" and "b" give "a, b", and an
// empty list gives an empty text.
std::string Join(const std::vector<std::string>& names) {
    std::string joined;
    for (const std::string& name : names) joined += (joined.empty() ? "" : ", ") + name;
    return joined;
}

}  // namespace

// The fields stand in the order in which ParseChannel reads them back: 0 the date, 1 the kind
// ("Chat" or "Cmd"), 2 the text, 3 the id. Change both together.
std::string ChatManager::ConvertToChatMsg(std::string_view type, std::string message, DateTime time, int64_t id) {
    return chattext::Join(DateText(time), type, std::move(message), id);
}

// Callers pass the channel's whole buffer, so the same command comes by on later calls too;
// lastCommandDateTime lets it through once. Reading a channel therefore has an effect even when
// the caller drops the rows, as InitChannel does for a channel that is not the current one.
ChatRows::Rows ChatManager::ParseChannel(const std::string& channelName,
                                         const std::vector<ChatService::Message>& messages) {
    const DateTime now = QZHttpManager::ServerNow();
    ChatRows::Rows rows;
    for (const ChatService::Message& message : messages) {
        const std::vector<std::string> fields = chattext::Fields(message.text);
        // A text of fewer than three fields becomes a row as it stands, with id 0 and the present
        // time, so it never counts as a new chat.
        if (fields.size() < 3) {
            rows.push_back(std::make_shared<Chat>(0, channelName, 0, message.sender, message.text, now));
            continue;
        }
        const std::optional<DateTime> time = ParseDate(fields[0]);
        // A text without an id field gets id 0. An id that is there but does not read, or is
        // negative, drops the message below.
        const std::optional<int64_t> id = fields.size() == chattext::kFieldCount ? ParseInteger(fields[3]) : 0;
        if (!time || !id || *id < 0) continue;
        if (fields[1] == "Cmd") {
            // With the clock at 12:00:00 a command dated 12:01:00 still passes and one dated
            // 12:01:01 does not. A command dated the same as the last one counts as already seen.
            if (*time > now + kCommandLead || *time <= lastCommandDateTime) continue;
            // The player's own commands move the mark too, although they are not passed on.
            lastCommandDateTime = *time;
            if (message.sender != Player::main().userName) {
                Player::ReceivedChatCommand(message.sender, fields[2], *time);
            }
        } else if (fields[1] == "Chat") {
            rows.push_back(std::make_shared<Chat>(*id, channelName, 0, message.sender, fields[2], *time));
        }
    }
    return rows;
}

void ChatManager::OnConnected() {
    Log::Info("OnConnected");
    // Sending stays locked until OnSubscribed answers this call; the history is loaded from there.
    Client().Subscribe({GetGuildChannelName(), GetWorldChannelName()}, historyLengthToFetch);
    UpdateChatConnection(kSettleDelay);
}

void ChatManager::OnDisconnected() {
    Log::Info("OnDisconnected");
    ShowConnecting();
    UpdateChatConnection(kSettleDelay);
}

void ChatManager::OnChatStateChange(ChatService::State state) {
    Log::Info(FormatText("Chat OnChatStateChange:{0}", static_cast<int>(state)));
}

void ChatManager::OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& /*results*/) {
    Log::Info("Chat OnSubscribed: " + Join(channels));
    view.SetTitle(currentChannel.title);
    view.SetSending(true);
    LoadHistory(channels);
}

void ChatManager::OnUnsubscribed(const std::vector<std::string>& channels) {
    Log::Info("Unsubscribed: " + Join(channels));
}

// The delivered messages are not read: the rows are made anew from the channel's buffer, so the
// view gets the full list and not just the latest lines. Channels other than the current one are
// parsed as well, because their commands must reach the kingdom.
void ChatManager::OnGetMessages(const std::string& channelName, const std::vector<ChatService::Message>&) {
    ChatService::Channel* channel = Client().FindChannel(channelName);
    if (!channel) {
        Log::Info("ParseChannel failed to find channel: " + channelName);
        return;
    }
    const ChatRows::Rows rows = ParseChannel(channelName, channel->messages);
    if (channelName == currentChannel.name) ShowRows(rows);
}

void ChatManager::OnPrivateMessage(const std::string& /*sender*/, const std::string& /*text*/,
                                   const std::string& channel) {
    // An empty list will do, since OnGetMessages reads the channel's buffer instead.
    OnGetMessages(channel, {});
}

void ChatManager::OnStatusUpdate(const std::string& user, int status, bool gotMessage, const std::string& message) {
    Log::Info(FormatText("status: {0} is {1}. Msg:{2}", user, status, gotMessage ? message : ""));
}

void ChatManager::DebugReturn(ChatService::DebugLevel level, const std::string& message) {
    switch (level) {
        case ChatService::DebugLevel::Error: Log::Error(message); break;
        case ChatService::DebugLevel::Warning: Log::Warning(message); break;
        default: Log::Info(message); break;
    }
}

/// The game server lists the newest line first, so the buffer is filled from the end of the list.
void ChatManager::LoadHistory(const std::vector<std::string>& channels) {
    GuildManager::Instance()->GetChats(
        GetGuildChannelName(), WhileAlive([this, channels](ChatRows::Rows records) {
            for (const std::string& name : channels) {
                ChatService::Channel* channel = Client().FindChannel(name);
                // The current channel may have changed while the request was under way, so it is
                // compared when the answer comes.
                if (!channel || name != currentChannel.name) continue;
                channel->messageLimit = 0;
                // Emptied before filling, or a second subscription to the channel would show its
                // history twice.
                channel->ClearMessages();
                for (const auto& record : records | std::views::reverse) {
                    if (!record || record->channel != name) continue;
                    // Stored lines are put into the same text form as live ones, so that
                    // ParseChannel reads both alike.
                    channel->messages.push_back(
                        {record->userName, ConvertToChatMsg("Chat", record->message, record->created, record->id)});
                }
                InitChannel(name);
            }
        }));
}

// Shows the channel's buffer with the notice or warning row added at the end, next to the newest
// lines.
void ChatManager::InitChannel(const std::string& channelName) {
    ChatService::Channel* channel = Client().FindChannel(channelName);
    if (!channel) return;
    ChatRows::Rows rows = ParseChannel(channelName, channel->messages);
    if (channelName != currentChannel.name) return;
    rows.push_back(
        ChatRows::HeadRow(channelName, channelName == GetGuildChannelName(), GuildManager::Instance()->guild->notice));
    ShowRows(rows);
}

void ChatManager::ShowRows(const ChatRows::Rows& rows) {
    view.ShowRows(rows, true);
}

// The line goes to the game server first, and is published on the channel only with the id that
// comes back. The channel's name is copied, so switching channels in between does not send the
// line elsewhere.
void ChatManager::TouchedSendButton() {
    const std::string text = StringExtension::RemoveTags(view.InputText());
    view.ClearInput();
    if (text.empty()) return;
    const std::string channel = currentChannel.name;
    GuildManager::Instance()->SetChat(
        channel, text, WhileAlive([this, channel, text](int64_t chatId) {
            // An id of 0 means that nothing was stored, so nothing is published.
            if (chatId == 0) return;
            // Marks the player's own line as seen, so that it does not raise the new-chat icon.
            ChatRows::SetLastChatId(chatId);
            Client().PublishMessage(channel, ConvertToChatMsg("Chat", text, QZHttpManager::ServerNow(), chatId));
        }));
}

void ChatManager::TouchedChannelButton() {
    const auto current = std::ranges::find(myChannels, currentChannel.name, &ChatChannel::name);
    // Steps to the next channel and wraps round: from the last of two it goes back to the first.
    // An unknown current channel also leads to the first, and the end is tested before one is
    // added to it.
    const auto next = current == myChannels.end() || current + 1 == myChannels.end() ? myChannels.begin() : current + 1;
    // Only an empty list gets here with the end, which must not be read.
    if (next == myChannels.end()) return;
    currentChannel = *next;
    // The title and the buttons come back in OnSubscribed, so they are changed only if the request
    // was taken.
    if (Client().Subscribe({currentChannel.name}, historyLengthToFetch)) ShowConnecting();
}
