/*
 * Loads the creature definitions and answers queries over them. `SetBases` prepares each row,
 * files it by code and keeps a second list of monsters sorted by `appear`. It has to run before
 * the queries, because the stage search for monsters is a binary search on that sorted list.
 * Queries by attack type also look up each row's normal skill, so they need the skill definitions
 * too.
 */
#include "model/CreatureBase.h"

#include <algorithm>
#include <charconv>
#include <ranges>

#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "model/Equip.h"
#include "model/RowQueries.h"

static const RecordType<CreatureBase> kRecordType("Datas.CreatureBase");

// The monster list is rebuilt from nothing, while the table by code is only added to or
// overwritten. Monster names stay as they are in the row; the others are replaced by their
// localized text.
void CreatureBase::SetBases(const Rows<CreatureBase>& bases) {
    auto& monsters = DefinitionTables::monsterBases;
    monsters.clear();
    for (const auto& row : bases) {
        row->InitBase();
        if (row->classType == ClassType::Monster) {
            monsters.push_back(row);
        } else {
            row->name = Localization::Format(row->name);
        }
        DefinitionTables::creatureBases[row->code] = row;
    }
    // `FindMonsterBases` relies on this order. A stable sort keeps monsters of the same stage in
    // table order.
    std::ranges::stable_sort(monsters, {}, &CreatureBase::appear);
}

std::shared_ptr<CreatureBase> CreatureBase::GetBase(const std::string& code) {
    return FindRow(DefinitionTables::creatureBases, code, " In Datas.CreatureBase");
}

// The list is cleared first, so a second call does not double it. Names that match no group are
// dropped. A hero's own code is tried as a group name too, which lets a group be reserved for one
// hero.
void CreatureBase::InitBase() {
    equipGroupList.clear();
    const auto addGroup = [&](std::string_view groupName) {
        if (const auto group = ParseEnum<EquipBase::Group>(groupName)) equipGroupList.push_back(*group);
    };
    for (const auto piece : std::views::split(equipGroups, ',')) addGroup({piece.begin(), piece.end()});
    if (classType == ClassType::Hero) addGroup(code);
}

bool CreatureBase::CanEquip(const Equip& equip) const {
    return equip.HasDefinition() && CanEquip(equip.equipBase()->group);
}

bool CreatureBase::CanEquip(EquipBase::Group group) const {
    return std::ranges::count(equipGroupList, group) > 0;
}

// False when the normal skill has no definition.
bool CreatureBase::HasNormalAttack(SkillBase::AttackType attackType) const {
    const auto skill = SkillBase::GetBase(normalSkillCode);
    return skill && skill->attackType == attackType;
}

Rows<CreatureBase> CreatureBase::GetCreatures(ClassType classType) {
    return RowsWhere(DefinitionTables::creatureBases,
                     [&](const CreatureBase& row) { return row.classType == classType; });
}

Rows<CreatureBase> CreatureBase::GetCreatures(ClassType classType, SkillBase::AttackType normalAttackType) {
    return RowsWhere(DefinitionTables::creatureBases, [&](const CreatureBase& row) {
        return row.classType == classType && row.HasNormalAttack(normalAttackType);
    });
}

std::shared_ptr<CreatureBase> CreatureBase::GetRandomCreature(ClassType classType,
                                                              SkillBase::AttackType normalAttackType) {
    return PickRandom(GetCreatures(classType, normalAttackType));
}

// Both ends count: stage 100 with a limit of 20 takes pets whose `appear` is 80 to 100.
Rows<CreatureBase> CreatureBase::GetPets(int stageLevel, int limitLevel) {
    return RowsWhere(DefinitionTables::creatureBases, [&](const CreatureBase& row) {
        return row.classType == ClassType::Pet && row.appear >= stageLevel - limitLevel && row.appear <= stageLevel;
    });
}

// With `appear` values 1, 5, 5, 9, a stage of 5 and a limit of 2, three rows qualify and the last
// two, both 5, are returned. A limit of 0 or less also gives the whole list.
Rows<CreatureBase> CreatureBase::FindMonsterBases(int appearLvMax, int limitCount) {
    const auto& monsters = DefinitionTables::monsterBases;
    const auto end = std::ranges::upper_bound(monsters, appearLvMax, {}, &CreatureBase::appear);
    const auto count = std::min<std::ptrdiff_t>(end - monsters.begin(), limitCount);
    return count > 0 ? Rows<CreatureBase>(end - count, end) : monsters;
}

Rows<CreatureBase> CreatureBase::FindRandomMonsters(SkillBase::AttackType normalAttackType, int appearLvMax,
                                                    int limitCount, int resultCount) {
    const auto pool = FindMonsterBases(appearLvMax, limitCount);
    // A copy, because the unfiltered pool is still needed as the fallback, which ignores
    // `resultCount`.
    auto candidates = pool;
    if (normalAttackType != SkillBase::AttackType::None) {
        std::erase_if(candidates, [&](const auto& row) { return !row->HasNormalAttack(normalAttackType); });
    }
    if (candidates.empty()) return pool;

    // `TakeRandom` takes its pick out of the candidates, so no row is drawn twice, and the result
    // is shorter when they run out.
    Rows<CreatureBase> drawn;
    while (std::ssize(drawn) < resultCount && !candidates.empty()) drawn.push_back(TakeRandom(candidates));
    return drawn;
}

// "M30" gives 30 and "A12B3" gives 12. Without digits the view becomes empty, and a number too big
// for an int is not stored, so both give 0.
int CreatureBase::IntCodeFromCode(std::string_view code) {
    code.remove_prefix(std::min(code.find_first_of("0123456789"), code.size()));
    int number = 0;
    std::from_chars(code.data(), code.data() + code.size(), number);
    return number;
}

// The codes are compared as text, so the bounds rely on two-digit numbers: "M29" gives 1, "M30"
// and "M59" give 2, "M60" gives 3.
int CreatureBase::GetMonsterGradeFromCode(std::string_view code) {
    if (code < "M30") return 1;
    return code < "M60" ? 2 : 3;
}

void CreatureBase::Fields(FieldVisitor& visit) {
    Ability::Fields(visit);
    visit("handType", handType);
    visit("equipGroups", equipGroups);
    visit("gender", gender);
    visit("classType", classType);
    visit("id", id);
    visit("code", code);
    visit("name", name);
    visit("appear", appear);
    visit("activeSkillCode", activeSkillCode);
    visit("normalSkillCode", normalSkillCode);
    visit("buffSkillCode", buffSkillCode);
    visit("scale", scale);
}

// The name is left out; `SetBases` may replace it with localized text, and the key must not depend
// on that.
std::string CreatureBase::GenerateKey() const {
    return RecordKey::Of(StatValues(), handType, equipGroups, gender, classType, id, code, appear, activeSkillCode,
                         normalSkillCode, buffSkillCode, scale);
}
