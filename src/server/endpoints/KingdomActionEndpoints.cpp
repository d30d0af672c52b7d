#include <cmath>

#include "server/endpoints/Endpoints.h"
#include "server/endpoints/KingdomPlay.h"

namespace server {
namespace {

constexpr size_t kActionBytes = 32;

/// The body's "actionX" and "actionY": a cell of the map.
KingdomWorld::Cell ActionCell(const Call& call) {
    const auto coordinate = [&](const char* name) {
        return static_cast<int>(std::floor(CheckedNumber(call.body, name, 0, KingdomWorld::kMapSize - 1)));
    };
    return {coordinate("actionX"), coordinate("actionY")};
}

int64_t TargetId(const Call& call) {
    return CheckedInteger(call.body, "targetId", 0, INT32_MAX);
}

Json SetStructureAction(Call& call) {
    KingdomPlay play(call);
    if (play.IsTaken()) return Json::object();
    play.ActOnStructure(CheckedText(call.body, "action", kActionBytes), ActionCell(call), TargetId(call),
                        CheckedText(call.body, "targetType", kActionBytes));
    play.Took();
    return Json::object();
}

Json SetUserAction(Call& call) {
    KingdomPlay play(call);
    if (play.IsTaken()) return Json::object();
    const std::string action = CheckedText(call.body, "action", kActionBytes);
    const KingdomWorld::Cell cell = ActionCell(call);
    if (action == "Move") {
        play.Move(cell, CheckedText(call.body, "paths", KingdomPlay::kPathStepsAtMost));
    } else if (action == "Rest") {
        play.Rest(cell);
    } else if (action == "Loot") {
        play.Loot(cell);
    } else {
        throw Refusal(Code::BadRequest, "unknown unit action");
    }
    play.Took();
    return Json::object();
}

Json SetItemAction(Call& call) {
    KingdomPlay play(call);
    if (play.IsTaken()) return Json::object();
    // The largest potion of the item rows heals a whole unit's fatigue.
    play.UseItem(CheckedText(call.body, "action", kActionBytes), ActionCell(call),
                 CheckedNumber(call.body, "value", 0, protocol::kFullFatigue));
    play.Took();
    return Json::object();
}

Json SetAttackAction(Call& call) {
    KingdomPlay play(call);
    // The bonuses that the game sends are its own view; the server computes them itself.
    return play.Fight(CheckedText(call.body, "action", kActionBytes), TargetId(call));
}

constexpr Endpoint kEndpoints[] = {
    {"kingdom/set_structure_action.php", Access::LoggedIn, SetStructureAction},
    {"kingdom/set_user_action.php", Access::LoggedIn, SetUserAction},
    {"kingdom/set_item_action.php", Access::LoggedIn, SetItemAction},
    {"kingdom/set_attack_action.php", Access::LoggedIn, SetAttackAction},
};

}  // namespace

constinit const std::span<const Endpoint> kKingdomActionEndpoints = kEndpoints;

}  // namespace server
