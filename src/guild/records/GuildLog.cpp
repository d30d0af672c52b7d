/*
 * Registers the guild news record and names its fields for a visitor, after those of the base
 * class.
 */
#include "guild/records/GuildLog.h"

#include "core/net/RecordType.h"

static const RecordType<GuildLog> kRecordType("Datas.GuildLog");

void GuildLog::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("id", id);
    visit("notice", notice);
    visit("guildId", guildId);
    visit("senderId", senderId);
    visit("receiverId", receiverId);
    visit("code", code);
    visit("log", log);
    visit("exp", exp);
    visit("coin", coin);
    visit("created", created);
}
