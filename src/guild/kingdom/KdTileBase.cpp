/*
 * Keeps the installed terrain rows in two static containers: a map by id for looking up a cell's
 * terrain, and a vector that preserves table order for listing by type. SetBases fills both and
 * has to run before the lookups can find anything. Two switches turn a terrain type into its title
 * and its fight backdrop, and the record methods expose a row's fields and build its key.
 */
#include "guild/kingdom/KdTileBase.h"

#include <algorithm>

#include "core/net/RecordKey.h"
#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "engine/base/Log.h"

static const RecordType<KdTileBase> kRecordType("Datas.KdTileBase");

// Replaces the whole table. A repeated id keeps its first place but takes the later row in both
// containers: ids 3, 5, 3 leave the third row followed by 5. The rows must not be null.
void KdTileBase::SetBases(const std::vector<std::shared_ptr<KdTileBase>>& bases) {
    kdTileBases.clear();
    tableOrder.clear();
    for (const auto& row : bases) {
        const auto [entry, isNew] = kdTileBases.insert_or_assign(row->id, row);
        if (isNew) {
            tableOrder.push_back(row);
        } else {
            std::ranges::replace_if(
                tableOrder, [&](const auto& each) { return each->id == row->id; }, row);
        }
    }
}

std::shared_ptr<KdTileBase> KdTileBase::GetBase(int id) {
    const auto found = kdTileBases.find(id);
    if (found != kdTileBases.end()) return found->second;
    Log::Error("Not Found Code(" + std::to_string(id) + ")");
    return nullptr;
}

bool KdTileBase::HasBase(int id) {
    return kdTileBases.contains(id);
}

std::vector<std::shared_ptr<KdTileBase>> KdTileBase::GetBases(Type type) {
    std::vector<std::shared_ptr<KdTileBase>> rows;
    for (const auto& row : tableOrder) {
        if (row->type == type) rows.push_back(row);
    }
    return rows;
}

std::string KdTileBase::GetTypeTitle(Type type) {
    switch (type) {
        case Type::Water: return Localization::Format("바다");
        case Type::Snow: return Localization::Format("설원");
        case Type::Plains: return Localization::Format("평야");
        case Type::Grass: return Localization::Format("초원");
        case Type::Desert: return Localization::Format("사막");
        case Type::Lava: return Localization::Format("용암");
        case Type::Stone: return Localization::Format("암석");
    }
    // Reached for a value outside the enum. The switch has no default, so the compiler can warn
    // when a new type lacks a title.
    return Localization::Format("알수없음");
}

BgName KdTileBase::GetBgName(Type type) {
    switch (type) {
        case Type::Snow: return BgName::KdSnow;
        case Type::Grass: return BgName::KdGrass;
        case Type::Desert: return BgName::KdDesert;
        case Type::Lava: return BgName::KdLava;
        // Water and Stone have no case of their own and share the plains backdrop.
        default: return BgName::KdPlains;
    }
}

void KdTileBase::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("type", type);
    visit("id", id);
    visit("rsCode", rsCode);
    visit("food", food);
    visit("artifact", artifact);
    visit("moveTime", moveTime);
    visit("restTime", restTime);
    visit("fatigue", fatigue);
}

std::string KdTileBase::GenerateKey() const {
    // The key covers the fields declared in this class except rsCode, so a change of picture alone
    // leaves it the same.
    return RecordKey::Of(type, id, food, artifact, moveTime, restTime, fatigue);
}
