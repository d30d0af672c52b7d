/*
 * Builds a chat message and lists its saved fields: the constructor takes its strings by value and
 * moves them in, and Fields visits the base fields before its own under fixed string keys.
 */
#include "player/records/Chat.h"

#include "core/net/RecordType.h"

static const RecordType<Chat> kRecordType("Datas.Chat");

Chat::Chat(int64_t id, std::string channel, int playerId, std::string userName, std::string message, DateTime created)
    : id(id),
      channel(std::move(channel)),
      playerId(playerId),
      userName(std::move(userName)),
      message(std::move(message)),
      created(created) {}

void Chat::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("id", id);
    visit("channel", channel);
    visit("playerId", playerId);
    visit("userName", userName);
    visit("message", message);
    visit("created", created);
}
