/*
 * Answers questions about the kingdom map from the records that KdMapData holds: what lies on a
 * cell, who sees the player, how strong a unit fights, how long a way takes and what a building
 * costs. Lookups are linear scans of the record lists, so the order of a list decides which of
 * several matches is returned. The battle figures all pass through GetBonusGround, which gathers
 * the facts that protocol::BattleBonusOf turns into numbers. The price methods of KdStructure ask
 * the map data for neighbouring territory and the castle. LearnGuildStocks alone changes the map
 * data here.
 */
#include "guild/kingdom/KdMapData.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "core/framework/NumberFormat.h"
#include "core/ui/Localization.h"
#include "engine/base/Numbers.h"
#include "guild/GuildManager.h"
#include "guild/kingdom/KdMapAstar.h"
#include "guild/records/Guild.h"
#include "guild/records/GuildMember.h"

namespace {

// Cells arrive as floats and records hold whole numbers, so the cell goes through ToInt before the
// comparison.
template <class Record>
bool IsOn(const Record& object, Vec2 cell) {
    return object.x == ToInt(cell.x) && object.y == ToInt(cell.y);
}

// Only the offset between the two objects counts; the protocol decides how far sight reaches.
bool IsWithinSight(const KdObject& object, const KdObject& other) {
    return protocol::IsWithinSight(object.x - other.x, object.y - other.y);
}

/// The guild's castle once it has been approved, or null.
std::shared_ptr<KdStructure> FindCastle(const KdMapData& mapData, int guildId) {
    const auto castle = std::ranges::find_if(mapData.structureDatas, [&](const auto& each) {
        return each->guildId == guildId && each->type == KdStructure::Type::Castle && each->IsExistStatus();
    });
    return castle == mapData.structureDatas.end() ? nullptr : *castle;
}

}  // namespace

// Gives null for a cell off the map. The check has to come first, because both indices are used
// unchecked after it.
std::shared_ptr<KdTileBase> KdMapData::GetTileBase(Vec2 position) const {
    const int x = ToInt(position.x);
    const int y = ToInt(position.y);
    if (!IsInside(x, y)) return nullptr;
    return KdTileBase::GetBase(map[Index(x)][Index(y)]);
}

std::shared_ptr<KdResource> KdMapData::GetResource(Vec2 position) const {
    const auto found = std::ranges::find_if(resourceDatas, [&](const auto& each) { return IsOn(*each, position); });
    return found == resourceDatas.end() ? nullptr : *found;
}

// Several structures can share a cell, so all of them come back, in the order of structureDatas
// and whatever their status.
KdMapData::List<KdStructure> KdMapData::GetAllStructures(Vec2 position) const {
    List<KdStructure> found;
    std::ranges::copy_if(structureDatas, std::back_inserter(found),
                         [&](const auto& each) { return IsOn(*each, position); });
    return found;
}

KdMapData::List<KdUser> KdMapData::GetAllUsers(Vec2 position) const {
    List<KdUser> found;
    std::ranges::copy_if(userDatas, std::back_inserter(found), [&](const auto& each) { return IsOn(*each, position); });
    return found;
}

KdMapData::List<KdStructure> KdMapData::GetGuildStructures(int guildId) const {
    List<KdStructure> found;
    std::ranges::copy_if(structureDatas, std::back_inserter(found),
                         [&](const auto& each) { return each->guildId == guildId; });
    return found;
}

// Returns 0 where no running territory covers the cell; a territory that is not running leaves its
// cell without an owner.
int KdMapData::GetTerritoryOwner(Vec2 position) const {
    for (const auto& structure : structureDatas) {
        if (IsOn(*structure, position) && structure->type == KdStructure::Type::Territory &&
            structure->IsRunningStatus()) {
            return structure->guildId;
        }
    }
    return 0;
}

bool KdMapData::FindOneAroundTerritory(int guildId, Vec2 position) const {
    // The flags are themselves the condition, so identity is enough: one true side makes the
    // answer true.
    return std::ranges::any_of(FindAroundTerritory(guildId, position), std::identity{});
}

std::shared_ptr<KdStructure> KdMapData::GetMyCastle() const {
    for (const auto& structure : structureDatas) {
        if (structure->type == KdStructure::Type::Castle && structure->IsExistStatus() &&
            structure->guildId == myUserInfo->guildId) {
            return structure;
        }
    }
    return nullptr;
}

bool KdMapData::IsInMyCastle() const {
    const auto castle = GetMyCastle();
    return castle && castle->IsEqualPos(*myUserInfo);
}

// The unit has to stand on the target's own cell; a neighbouring cell is already too far.
bool KdMapData::IsAttackDistance(Vec2 target) const {
    return myUserInfo->GetVector() == target;
}

// Four things expose the player, tested in turn: being chaotic, standing on another guild's
// structure, another guild's unit within sight, and another guild's watchtower within sight.
// Objects of the player's own guild never count.
bool KdMapData::IsExposed() const {
    const KdUser& mine = *myUserInfo;
    if (mine.IsChaotic()) return true;
    const auto isForeign = [&](const auto& object) { return object->guildId != mine.guildId; };
    if (std::ranges::any_of(structureDatas,
                            [&](const auto& each) { return isForeign(each) && each->IsEqualPos(mine); })) {
        return true;
    }
    if (std::ranges::any_of(userDatas,
                            [&](const auto& each) { return isForeign(each) && IsWithinSight(*each, mine); })) {
        return true;
    }
    return std::ranges::any_of(structureDatas, [&](const auto& each) {
        return isForeign(each) && each->type == KdStructure::Type::WatchT && IsWithinSight(*each, mine);
    });
}

protocol::BonusGround KdMapData::GetBonusGround(const KdUser& unit) const {
    using Type = KdStructure::Type;
    protocol::BonusGround ground{.rank = unit.rank, .guildFood = GetGuildFood(unit.guildId), .fatigue = unit.fatigue};
    for (const auto& structure : structureDatas) {
        // Only standing structures of the unit's own guild can help it.
        if (structure->guildId != unit.guildId || !structure->IsStanding()) continue;
        const bool isOn = structure->IsEqualPos(unit);
        // The |= keeps a hit from an earlier structure when later ones do not match. Towers are
        // counted instead: with two in sight, watchTowers ends two higher.
        ground.onCastle |= structure->type == Type::Castle && isOn;
        ground.onTerritory |= structure->type == Type::Territory && isOn;
        if (structure->type == Type::WatchT && IsWithinSight(*structure, unit)) ++ground.watchTowers;
    }
    return ground;
}

// The player's guild is read from its live record. Other guilds come from what LearnGuildStocks
// stored, and one not learned yet is taken to hold kTowerFood.
double KdMapData::GetGuildFood(int guildId) const {
    if (guildId == myUserInfo->guildId) {
        return GuildManager::Instance()->guild->GetResourceValue(static_cast<int>(KdResourceType::Food));
    }
    const auto known = guildFoods.find(guildId);
    return known == guildFoods.end() ? protocol::kTowerFood : known->second;
}

// True when another guild's food stock bears on the unit's bonus, which takes at least one tower
// in sight. The player's own stock needs no learning, so its units give false.
bool KdMapData::IsBonusOnGuildFood(const KdUser& unit) const {
    return unit.guildId != myUserInfo->guildId && GetBonusGround(unit).watchTowers > 0;
}

void KdMapData::LearnGuildStocks(const std::vector<std::shared_ptr<Guild>>& guilds) {
    for (const auto& guild : guilds) {
        // Null entries are skipped and a newer stock replaces the older one. Guilds absent from
        // the list keep what was known of them.
        if (guild) guildFoods[guild->id] = guild->GetResourceValue(static_cast<int>(KdResourceType::Food));
    }
}

std::vector<KdMapData::BonusRow> KdMapData::GetBattleBonus(const KdUser& unit) const {
    const protocol::BattleBonus bonus = protocol::BattleBonusOf(GetBonusGround(unit));
    std::vector<BonusRow> rows;
    // The rank row is left out when it adds nothing; the other four rows appear even at zero.
    if (bonus.rank != 0)
        rows.emplace_back(GuildMember::GetRankTitle(static_cast<GuildMember::RankType>(unit.rank)), bonus.rank);
    rows.emplace_back(Localization::Format("길드성"), bonus.castle);
    rows.emplace_back(Localization::Format("영토"), bonus.territory);
    rows.emplace_back(Localization::Format("감시탑") + " x" + std::to_string(bonus.watchTowers), bonus.towers);
    rows.emplace_back(Localization::Format("피로"), bonus.fatigue);
    return rows;
}

// Starts from the same BonusGround as the rows of GetBattleBonus, so a change to the ground
// reaches both.
float KdMapData::GetBattleBonusSum(const KdUser& unit) const {
    return protocol::BattleBonusOf(GetBonusGround(unit)).Sum();
}

std::vector<Vec2> KdMapData::FindPath(Vec2 start, Vec2 end) const {
    const int x = ToInt(end.x);
    const int y = ToInt(end.y);
    // A cell off the map or with a height below 1 cannot be a destination, and the empty path says
    // so without a search.
    if (!IsInside(x, y) || high[Index(x)][Index(y)] < 1) return {};
    return KdMapAstar(high, start, end, "EuclideanFree").result;
}

// The first cell is where the unit already stands, so paths of zero or one cell take 0 seconds.
// Cells without a tile base add nothing.
int KdMapData::GetMoveSeconds(const std::vector<Vec2>& path) const {
    int seconds = 0;
    for (size_t step = 1; step < path.size(); ++step) {
        const auto tile = GetTileBase(path[step]);
        if (!tile) continue;
        // The time is that of the tile being entered. A distance above 1 marks a diagonal step:
        // from (2,2) to (3,2) is 1, from (3,2) to (4,3) about 1.41.
        seconds += protocol::StepSeconds(tile->moveTime, Distance(path[step - 1], path[step]) > 1.f);
    }
    return seconds;
}

// Writes one digit per step, so a path of three cells with directions 3 and 5 becomes "35".
// Directions must stay within 0 to 9 to remain digits.
std::string KdMapData::GetPathText(const std::vector<Vec2>& path) {
    std::string text;
    for (size_t step = 1; step < path.size(); ++step) {
        text += static_cast<char>('0' + KdUser::GetDirection(path[step - 1], path[step]));
    }
    return text;
}

double KdStructure::CalculatePrice(const KdMapData& mapData) const {
    const auto base = GetBase();
    if (!base) return 0;
    if (type != Type::Territory) return base->buildPrice;
    const auto sides = mapData.FindAroundTerritory(guildId, GetVector());
    const auto open = static_cast<float>(std::ranges::count(sides, false));
    // Each side without the guild's territory adds half the base price again: two open sides give
    // 2, none gives 1.
    const float multiplier = 1 + 0.5f * open;
    const auto castle = FindCastle(mapData, guildId);
    // Without a castle the distance means nothing: such a territory cannot be built at any price.
    const float distance = castle ? Distance(castle->GetVector(), GetVector()) : 0;
    // With a base price of 100, one open side and a castle one diagonal away, 1.5 × 100 × 1.414 is
    // 212.1, floored to 212.
    return std::floor(multiplier * static_cast<float>(base->buildPrice) * distance);
}

bool KdStructure::CanBuildStructure(const KdMapData& mapData) const {
    const auto base = GetBase();
    // A territory without a castle must be refused here, because CalculatePrice gives 0 for it and
    // any stock would cover that.
    if (!base || (type == Type::Territory && !FindCastle(mapData, guildId))) return false;
    return CalculatePrice(mapData) <=
           GuildManager::Instance()->guild->GetResourceValue(static_cast<int>(base->priceType));
}

std::string KdStructure::GetPriceTitle(const KdMapData& mapData) const {
    const auto base = GetBase();
    // Without a base the title still works: CalculatePrice gives 0 and the kind falls back to
    // None.
    const KdResourceType kind = base ? base->priceType : KdResourceType::None;
    // Korean writes the unit straight after the amount; other languages leave a blank.
    const bool isKorean = Localization::systemLanguage() == SystemLanguage::Korean;
    return FormatNumber(CalculatePrice(mapData)) + (isKorean ? "" : " ") + KdMapData::GetResourceTypeName(kind);
}
