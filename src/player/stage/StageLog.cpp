/*
 * Turns a finished stage and the battle logs of both sides into one record of rounded totals and
 * rates per second. The constructor does all the computing; `Fields` then names each value for
 * whatever visitor walks the record.
 */
#include "player/stage/StageLog.h"

#include <algorithm>

#include "core/net/QZHttpManager.h"
#include "core/net/RecordType.h"
#include "engine/base/Numbers.h"
#include "player/records/Rank.h"

namespace {

const RecordType<StageLog> kRecordType("Datas.StageLog");

float RoundRate(double rate) {
    return static_cast<float>(RoundDecimals(rate, 2));
}

double Sum(const std::vector<BattleLog>& logs, double BattleLog::*amount) {
    double sum = 0;
    for (const BattleLog& log : logs) sum += log.*amount;
    return sum;
}

}  // namespace

// `level` reads `type`, so `type` must stay declared before it in the class. A PvP stage must
// carry its `playerRank`.
StageLog::StageLog(const Stage& stage, bool isWin, double gFind, double mFind, double eFind,
                   std::vector<BattleLog> leftLogs, std::vector<BattleLog> rightLogs)
    : type(stage.stageType),
      win(isWin ? 1 : 0),
      level(type == Stage::StageType::PvP ? stage.playerRank->battle : stage.level),
      time(stage.time),
      gFind(RoundRate(gFind)),
      mFind(RoundRate(mFind)),
      eFind(RoundRate(eFind)),
      created(QZHttpManager::ServerNow()),
      left(std::move(leftLogs)),
      right(std::move(rightLogs)) {
    // The logs are rounded before the sums below, so the rates agree with the logs kept in the
    // record.
    for (BattleLog& log : left) log.Round();
    for (BattleLog& log : right) log.Round();
    // Without a duration there is nothing to divide by, and the rates stay 0.
    if (time == 0) return;

    int64_t mostAttacks = 0;
    for (const BattleLog& log : left) mostAttacks = std::max(mostAttacks, log.atk);
    // The highest single count, not the sum: 30 and 45 attacks in 20 seconds give 2.25.
    atkPs = RoundDecimals(static_cast<double>(mostAttacks) / time, 2);
    dmgPs = RoundHalfEven(Sum(left, &BattleLog::dmg) / time);
    healPs = RoundHalfEven(Sum(left, &BattleLog::heal) / time);
    takeDmgPs = RoundHalfEven(Sum(right, &BattleLog::dmg) / time);
}

void StageLog::Fields(FieldVisitor& visit) {
    Unit::Fields(visit);
    visit("type", type);
    visit("win", win);
    visit("level", level);
    visit("time", time);
    visit("gFind", gFind);
    visit("mFind", mFind);
    visit("eFind", eFind);
    visit("atkPs", atkPs);
    visit("dmgPs", dmgPs);
    visit("healPs", healPs);
    visit("takeDmgPs", takeDmgPs);
    visit("created", created);
    visit("left", left);
    visit("right", right);
}
