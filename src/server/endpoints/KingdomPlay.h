#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/KingdomApi.h"
#include "server/api/Call.h"
#include "server/endpoints/GuildBook.h"
#include "server/endpoints/KingdomLabour.h"
#include "server/endpoints/KingdomUnit.h"
#include "server/endpoints/KingdomWorld.h"

namespace server {

/// The caller's unit acting on the season's map: moving, resting, looting, building and working, items and fights.
/// The world is settled up to the call first; every rule that the game checks is checked again here, and the caller
/// is only who the token says.
class KingdomPlay {
public:
    static constexpr int kSprintMax = 5;

    static Refusal Stale() { return {Code::KingdomStale, "최신 데이터를 발견하였습니다"}; }
    static Refusal NotAllowed() { return {Code::KingdomNotAllowed, "불가능한 행동입니다."}; }

    /// The caller's membership (else `NotAMember`) and unit in the season that the action names, which must be running.
    KingdomPlay(Call& call, const protocol::UnitAction& action);

    /// The game numbers its actions, rising, and sends one again with the same number when its reply was lost. True
    /// for a number that is not above the unit's last action's: it was taken, or its time has passed, and is answered
    /// without a change. Without a number, false.
    bool IsTaken() const;
    /// Marks the action as the unit's last.
    void Took();

    void Move(KingdomWorld::Cell from, const std::string& paths);
    void Rest(KingdomWorld::Cell at);
    void Loot(KingdomWorld::Cell at);
    void UseItem(const std::string& action, KingdomWorld::Cell at, double value);
    /// "RequestConfirm", "Confirm", "Build", "Work", "Cancel" or "Destory".
    void ActOnStructure(const std::string& action, KingdomWorld::Cell at, int64_t targetId, const std::string& type);
    /// "Attack", "Win" or "Lose"; the reply's items.
    Json Fight(const std::string& action, int64_t targetId);

private:
    struct Structure {
        int64_t id;
        int64_t guildId;
        std::string type;
        std::string status;
        KingdomWorld::Cell cell;
        int userCount;
    };

    std::optional<Structure> FindStructure(int64_t id) const;
    /// The unit stands on the cell, may act and is not worn out.
    void RequireReady(KingdomWorld::Cell at) const;
    void RequireAt(KingdomWorld::Cell at) const;
    /// Leaves the build or work that the unit is on.
    void LeaveWork();
    /// Whether another guild sees the unit.
    bool IsExposed() const;
    bool HasParty() const;
    void Request(KingdomWorld::Cell at, const std::string& type);
    void Confirm(const Structure& structure);
    void Join(const Structure& structure, const char* status, const char* limit);
    void Destroy(const Structure& structure);

    Call& call;
    const int64_t actionId;
    GuildBook book;
    GuildMembership membership;
    KingdomWorld world;
    KingdomLabour labour;
    KingdomUnit me;
    int64_t now;
};

}  // namespace server
