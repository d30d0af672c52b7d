#include "driver/BotKingdom.h"

#include <fmt/format.h>

#include "driver/Game.h"
#include "driver/Screen.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/kingdom/KdParty.h"
#include "guild/kingdom/KdResource.h"
#include "guild/kingdom/KdStructure.h"
#include "guild/kingdom/KdUser.h"

namespace {

using Status = KdUser::Status;

/// Far enough to lie in the window around the unit, which the map opens at.
constexpr float kFarthestGoal = 4;
constexpr float kTired = 100;
/// Long enough for the map to be downloaded and drawn.
constexpr double kMapPatience = 10;
constexpr Vec2 kRowsDrag{0, 1000};

std::string CellName(Vec2 cell) {
    return fmt::format("KdTile {}-{}", static_cast<int>(cell.x), static_cast<int>(cell.y));
}

bool IsLootable(const KdResource& resource, const KdMapData& map, int guildId) {
    return resource.status == KdResource::Status::Idle && resource.remain > 0 &&
           resource.GetRemainSecondsToGoal() <= 0 && map.GetTerritoryOwner(resource.GetVector()) != guildId;
}

float Steps(Vec2 from, Vec2 to) {
    return std::abs(from.x - to.x) + std::abs(from.y - to.y);
}

/// Whether the guild's territory may grow onto the cell, at a price that its stocks pay.
bool MayAskAt(Vec2 cell, int guildId) {
    const KdMapData& map = *KdMapData::Instance();
    if (!map.GetAllStructures(cell).empty() || !map.FindOneAroundTerritory(guildId, cell)) return false;
    KdStructure territory;
    territory.type = KdStructure::Type::Territory;
    territory.guildId = guildId;
    territory.x = static_cast<int>(cell.x);
    territory.y = static_cast<int>(cell.y);
    return territory.CanBuildStructure(map);
}

}  // namespace

void BotKingdom::Run() {
    if (!OpenMap()) return;
    const KdMapData& map = *KdMapData::Instance();
    const KdUser& unit = *map.myUserInfo;
    // A unit on its way or at work is left to it.
    if (unit.status != Status::Idle && unit.status != Status::Rest) return;
    hand.game.state.botWantsHero = KdParty::IsEmpty();
    // The party is chosen in the castle.
    if (KdParty::IsEmpty()) {
        const auto castle = map.GetMyCastle();
        if (map.IsInMyCastle()) {
            LendHero(unit);
        } else if (castle) {
            MoveTo(castle->GetVector(), "kmove");
        }
        return;
    }
    if (unit.fatigue >= kTired) {
        if (unit.status == Status::Idle && TouchCell(unit.GetVector()) && hand.TryTap("KdRestButton")) CloseCell();
        return;
    }
    // Loot counts for the guild once it is carried onto one of its territories.
    if (const Vec2 home = NearestTerritory(unit); (unit.food > 0 || unit.artifact > 0) && home != unit.GetVector()) {
        MoveTo(home, "kmove");
        return;
    }
    if (Loot(unit) || Build(unit)) return;
    if (const Vec2 goal = NextGoal(unit); goal != unit.GetVector()) MoveTo(goal, "kmove");
}

bool BotKingdom::OpenMap() {
    if (!hand.TryTap("KingdomTabButton")) return false;
    // The season's help comes up once.
    hand.TryTap("확인", 1);
    const bool isOpen = hand.game.WaitUntil(
        [] {
            return KdMapData::Instance() && KdMapData::Instance()->isLoadedSeasonMap() && Screen().Shows("KdUserView");
        },
        kMapPatience);
    // The map opens where it was left; the bot looks around its unit.
    return isOpen && hand.TryTap("ScrollToUserButton");
}

bool BotKingdom::TouchCell(Vec2 cell) {
    return hand.TryTap(CellName(cell)) && hand.game.WaitUntil([] { return Screen().Shows("KdTileActionPanel"); }, 2);
}

void BotKingdom::CloseCell() {
    if (Screen().Shows("KdTileActionPanel")) hand.TryTap("KdTileActionPanel/Sheet/Header/Close", 1);
}

void BotKingdom::LendHero(const KdUser& unit) {
    if (!TouchCell(unit.GetVector())) return;
    if (const Screen::Aim aim = Screen().AimAt("KdTileRows", false); aim.point) hand.game.Drag(*aim.point, kRowsDrag);
    if (hand.TryTap("KdOwnUserListItem/Row/DetailButton")) {
        if (const Screen::Aim aim = Screen().AimAt("KdTileRows", false); aim.point) {
            hand.game.Drag(*aim.point, kRowsDrag);
        }
        // With every hero on the expedition there is none to choose: the bot's shopping hires one for the bench.
        if (hand.TryTap("OrganizeButton")) {
            hand.TryTap("selectionButton");
            hand.TryTap("Window/Header/Close");
        }
    }
    CloseCell();
}

bool BotKingdom::Loot(const KdUser& unit) {
    const KdMapData& map = *KdMapData::Instance();
    const auto resource = map.GetResource(unit.GetVector());
    if (!resource || !IsLootable(*resource, map, unit.guildId) || !TouchCell(unit.GetVector())) return false;
    const bool isLooted = hand.TryTap("약탈") && hand.TryTap("확인");
    if (isLooted) hand.Note("kloot");
    CloseCell();
    return isLooted;
}

bool BotKingdom::Build(const KdUser& unit) {
    const KdMapData& map = *KdMapData::Instance();
    const auto structures = map.GetAllStructures(unit.GetVector());
    const bool isWorkHere = std::ranges::any_of(structures, [&](const auto& each) {
        return each->guildId == unit.guildId && each->status == KdStructure::Status::Build;
    });
    const bool mayAsk = MayAskAt(unit.GetVector(), unit.guildId);
    if ((!isWorkHere && !mayAsk) || !TouchCell(unit.GetVector())) return false;
    // Work on the guild's building here; or ask the master for a territory, or as one build it.
    bool isBuilt = false;
    if (isWorkHere) {
        isBuilt = hand.TryTap("건설");
    } else if (hand.TryTap("KdBuildButton")) {
        isBuilt = (hand.TryTap("건설신청", 1) || hand.TryTap("건설", 1)) && hand.TryTap("확인");
    }
    if (isBuilt) hand.Note("kbuild");
    hand.ClosePopups();
    CloseCell();
    return isBuilt;
}

bool BotKingdom::MoveTo(Vec2 cell, const char* mode) {
    if (!TouchCell(cell)) return false;
    const bool isMoving = hand.TryTap("KdMoveButton");
    if (isMoving) hand.Note(mode);
    CloseCell();
    return isMoving;
}

Vec2 BotKingdom::NearestTerritory(const KdUser& unit) const {
    const KdMapData& map = *KdMapData::Instance();
    Vec2 best = unit.GetVector();
    float nearest = std::numeric_limits<float>::max();
    for (const auto& structure : map.structureDatas) {
        if (structure->guildId != unit.guildId || structure->type != KdStructure::Type::Territory) continue;
        if (!structure->IsRunningStatus()) continue;
        const Vec2 cell = structure->GetVector();
        if (const float distance = Steps(cell, unit.GetVector()); distance < nearest) {
            best = cell;
            nearest = distance;
        }
    }
    return best;
}

Vec2 BotKingdom::NextGoal(const KdUser& unit) const {
    const KdMapData& map = *KdMapData::Instance();
    Vec2 best = unit.GetVector();
    float nearest = kFarthestGoal + 1;
    const auto consider = [&](Vec2 cell) {
        const float distance = Steps(cell, unit.GetVector());
        if (distance == 0 || distance >= nearest) return;
        if (!map.IsVisible(static_cast<int>(cell.x), static_cast<int>(cell.y))) return;
        if (map.FindPath(unit.GetVector(), cell).empty()) return;
        best = cell;
        nearest = distance;
    };
    // A building to ask for comes first, while none waits for the master.
    const bool isAsking = std::ranges::any_of(map.structureDatas, [&](const auto& each) {
        return each->guildId == unit.guildId && each->status == KdStructure::Status::Confirm;
    });
    if (!isAsking) {
        const int reach = static_cast<int>(kFarthestGoal);
        for (int dx = -reach; dx <= reach; ++dx) {
            for (int dy = -reach; dy <= reach; ++dy) {
                const Vec2 cell = unit.GetVector() + Vec2{static_cast<float>(dx), static_cast<float>(dy)};
                if (MayAskAt(cell, unit.guildId)) consider(cell);
            }
        }
        if (best != unit.GetVector()) return best;
    }
    // Food pays for territories, so an oasis comes before other resources.
    for (const bool isFood : {true, false}) {
        for (const auto& resource : map.resourceDatas) {
            const bool isOasis = resource->type == KdResource::Type::Oasis;
            if (isOasis == isFood && IsLootable(*resource, map, unit.guildId)) consider(resource->GetVector());
        }
        if (best != unit.GetVector()) return best;
    }
    for (const auto& structure : map.structureDatas) {
        if (structure->guildId == unit.guildId && structure->status == KdStructure::Status::Build) {
            consider(structure->GetVector());
        }
    }
    return best;
}
