/*
 * Installs the map grids and the downloaded objects, and works out what the player sees.
 * InitMapData comes first, since the map's size decides which cells are inside and how large the
 * sight grid is. InitObjects then filters and sorts the lists, rebuilds the sight from nothing,
 * and links each unit to what it acts on. It reads the player's own unit for position and guild,
 * so that unit has to be in place before the call.
 */
#include "guild/kingdom/KdMapData.h"

#include <algorithm>

#include "engine/base/Numbers.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(KdMapData);

void KdMapData::InitMapData(Grid newMap, Grid newHigh) {
    map = std::move(newMap);
    high = std::move(newHigh);
    // Sized by the column count in both directions, which relies on a square map.
    visible.assign(map.size(), std::vector<bool>(map.size(), false));
    ClearDatas();
}

void KdMapData::ClearDatas() {
    resourceDatas.clear();
    structureDatas.clear();
    userDatas.clear();
    // A fresh unit instead of null, because other methods read it without a test. The news list is
    // not cleared here.
    myUserInfo = std::make_shared<KdUser>();
}

void KdMapData::InitObjects(List<KdResource> resources, List<KdStructure> structures, List<KdUser> users,
                            List<KdLog> logs) {
    // What lies outside the map cannot be drawn or reached, so it is left out.
    const auto isOutside = [this](const auto& object) { return !IsInside(object->x, object->y); };
    std::erase_if(resources, isOutside);
    std::erase_if(structures, isOutside);
    std::erase_if(users, isOutside);
    resourceDatas = std::move(resources);
    structureDatas = std::move(structures);
    // The sorts are stable, so records with equal keys keep the order in which they came.
    std::ranges::stable_sort(structureDatas, {}, &KdStructure::type);
    userDatas = std::move(users);
    std::ranges::stable_sort(userDatas, std::greater{}, &KdUser::rank);
    logDatas = std::move(logs);
    std::ranges::stable_sort(logDatas, {}, &KdLog::created);

    // Sight is only ever added below, so cells seen before must be cleared first.
    for (auto& column : visible) std::fill(column.begin(), column.end(), false);
    SetVisible(myUserInfo->GetVector());
    const auto see = [this](const KdObject& object) {
        if (IsInside(object.x, object.y)) visible[Index(object.x)][Index(object.y)] = true;
    };
    for (const auto& resource : resourceDatas) see(*resource);
    for (const auto& structure : structureDatas) {
        see(*structure);
        // Only a running watch tower of the player's guild opens the area around it; any other
        // structure shows just its own cell.
        if (structure->guildId == myUserInfo->guildId && structure->type == KdStructure::Type::WatchT &&
            structure->IsRunningStatus()) {
            SetVisible(structure->GetVector());
        }
        if (structure->type == KdStructure::Type::Territory) {
            // One letter a side in the order north, east, south, west: x where a running territory
            // of the same guild adjoins, o where none does. Neighbours to the north and west alone
            // give "Territory_xoox".
            std::string code = "Territory_";
            for (const bool side : FindAroundTerritory(structure->guildId, structure->GetVector())) {
                code += side ? 'x' : 'o';
            }
            structure->customResourceCode = code;
        }
    }
    for (const auto& unit : userDatas) {
        if (unit->guildId == myUserInfo->guildId) see(*unit);
        // Needs the finished structure and unit lists, since targets are looked up in them by id.
        ResolveTarget(*unit);
    }
}

void KdMapData::ResolveTarget(KdUser& unit) const {
    using Status = KdUser::Status;
    // Cleared first, so a unit whose target is not found turns idle with no target left over from
    // before. A target that was dropped for lying outside the map counts as not found.
    unit.targetObject = nullptr;
    switch (unit.status) {
        case Status::Build:
        case Status::Work: {
            const auto found = std::ranges::find(structureDatas, unit.targetId, &KdStructure::id);
            if (found == structureDatas.end()) {
                unit.status = Status::Idle;
            } else {
                unit.targetObject = *found;
            }
            break;
        }
        case Status::Attack: {
            const auto found = std::ranges::find(userDatas, unit.targetId, &KdUser::id);
            if (found == userDatas.end()) {
                unit.status = Status::Idle;
            } else {
                unit.targetObject = *found;
            }
            break;
        }
        case Status::Rest:
        case Status::Move: {
            // Resting and moving units have no record as target; theirs is the tile type under the
            // first cell of their path.
            const Vec2 next = unit.GetFirstPathVector();
            const int x = ToInt(next.x);
            const int y = ToInt(next.y);
            if (IsInside(x, y)) {
                unit.targetObject = KdTileBase::GetBase(map[Index(x)][Index(y)]);
            } else {
                unit.status = Status::Idle;
            }
            break;
        }
        default: break;
    }
}

std::array<bool, 4> KdMapData::FindAroundTerritory(int guildId, Vec2 position) const {
    static constexpr Vec2 kSides[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
    std::array<bool, 4> sides{};
    for (size_t side = 0; side < sides.size(); ++side) {
        const Vec2 cell = position + kSides[side];
        // Only the neighbours have to be running; the state of the territory on the cell itself is
        // not asked.
        sides[side] = std::ranges::any_of(structureDatas, [&](const auto& structure) {
            return structure->GetVector() == cell && structure->guildId == guildId &&
                   structure->type == KdStructure::Type::Territory && structure->IsRunningStatus();
        });
    }
    return sides;
}

void KdMapData::SetVisible(Vec2 target) {
    const int centreX = ToInt(target.x);
    const int centreY = ToInt(target.y);
    // Walks the square around the target and lets IsInView cut its shape. Near the border part of
    // the square lies off the map, so IsInside has to come before the indexing.
    for (int i = centreX - protocol::kSightCells; i <= centreX + protocol::kSightCells; ++i) {
        for (int j = centreY - protocol::kSightCells; j <= centreY + protocol::kSightCells; ++j) {
            if (IsInside(i, j) && protocol::IsInView(i - centreX, j - centreY)) visible[Index(i)][Index(j)] = true;
        }
    }
}
