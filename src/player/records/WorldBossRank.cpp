/*
 * Lists the saved fields of a world boss standing, the base fields first; the string keys are the
 * stored names, so they must stay stable.
 */
#include "player/records/WorldBossRank.h"

#include "core/net/RecordType.h"

static const RecordType<WorldBossRank> kRecordType("Datas.WorldBossRank");

void WorldBossRank::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("id", id);
    visit("infoId", infoId);
    visit("accountId", accountId);
    visit("playerId", playerId);
    visit("userName", userName);
    visit("point", point);
    visit("battle", battle);
    visit("killRate", killRate);
    visit("saveTime", saveTime);
}
