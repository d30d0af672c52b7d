/*
 * Passes the kingdom's structure, unit, item and attack actions from the request body to a
 * KingdomPlay made for that call. The first three ask IsTaken, act, and then call Took; an action
 * that throws leaves before Took. The attack instead answers with what Fight returns.
 */
#include <cmath>

#include "protocol/KingdomApi.h"
#include "server/endpoints/Endpoints.h"
#include "server/endpoints/KingdomPlay.h"

namespace server {
namespace {

/// The body's cell of the map.
KingdomWorld::Cell ActionCell(double x, double y) {
    // Floor, not a bare cast, which rounds towards zero: -0.5 belongs to cell -1, while a cast
    // would give 0.
    return {static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y))};
}

Json SetStructureAction(Call& call, const protocol::SetStructureAction::Body& body) {
    KingdomPlay play(call, body);
    // An action already taken gets the same empty answer as a new one, and is not carried out
    // again.
    if (play.IsTaken()) return Json::object();
    play.ActOnStructure(body.action, ActionCell(body.actionX, body.actionY), body.targetId, body.targetType);
    play.Took();
    return Json::object();
}

Json SetUserAction(Call& call, const protocol::SetUserAction::Body& body) {
    KingdomPlay play(call, body);
    if (play.IsTaken()) return Json::object();
    const KingdomWorld::Cell cell = ActionCell(body.actionX, body.actionY);
    if (body.action == "Move") {
        // Only a move needs the body's path; resting and looting use the cell alone.
        play.Move(cell, body.paths);
    } else if (body.action == "Rest") {
        play.Rest(cell);
    } else if (body.action == "Loot") {
        play.Loot(cell);
    } else {
        // Thrown before Took, so an unknown action is not marked as taken.
        throw Refusal(Code::BadRequest, "unknown unit action");
    }
    play.Took();
    return Json::object();
}

Json SetItemAction(Call& call, const protocol::SetItemAction::Body& body) {
    KingdomPlay play(call, body);
    if (play.IsTaken()) return Json::object();
    play.UseItem(body.action, ActionCell(body.actionX, body.actionY), body.value);
    // Must stay after UseItem: marked earlier, a refused use would count as taken.
    play.Took();
    return Json::object();
}

Json SetAttackAction(Call& call, const protocol::SetAttackAction::Body& body) {
    KingdomPlay play(call, body);
    // The bonuses that the game sends are its own view; the server computes them itself.
    return play.Fight(body.action, body.targetId);
}

constexpr Endpoint kEndpoints[] = {
    Serve<protocol::SetStructureAction, SetStructureAction>(),
    Serve<protocol::SetUserAction, SetUserAction>(),
    Serve<protocol::SetItemAction, SetItemAction>(),
    Serve<protocol::SetAttackAction, SetAttackAction>(),
};

}  // namespace

constinit const std::span<const Endpoint> kKingdomActionEndpoints = kEndpoints;

}  // namespace server
