/*
 * Registers the news record under its type name and visits its fields by name, the base record's
 * first, so each name string here has to match the data's key.
 */
#include "guild/kingdom/KdLog.h"

#include "core/net/RecordType.h"

static const RecordType<KdLog> kRecordType("Datas.KdLog");

void KdLog::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("id", id);
    visit("season", season);
    visit("notice", notice);
    visit("guildId", guildId);
    visit("userId", userId);
    visit("targetId", targetId);
    visit("code", code);
    visit("log", log);
    visit("info", info);
    visit("x", x);
    visit("y", y);
    visit("food", food);
    visit("artifact", artifact);
    visit("created", created);
}
