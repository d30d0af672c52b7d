/*
 * Fills the shared definition tables with small JSON rows when a test starts and empties them when
 * it ends, so the model code runs on numbers that can be checked by hand. The rows refer to one
 * another by text: creatures name skills by code and items by group. The helpers build heroes and
 * items on top of these rows and hand them to the one main player, so a test and the player hold
 * the same objects.
 */
#include "model/ModelFixture.h"

#include "model/NameBase.h"
#include "model/RuneBase.h"

namespace {

// With a pow of 1, a Pow price stays at its seed (90 at any level for EquipGradeUp4), while a
// ReversePow price grows by its seed: EquipLevelUp2 costs 10, 20 and 30 at levels 0, 1 and 2.
constexpr std::string_view kUpgrades = R"([
{"code": "HeroLevelUp", "valueType": "Pow", "valueSeed": 1, "valuePow": 2},
{"code": "HeroAtkStat", "valueType": "ReversePow", "valueSeed": 0.5, "valuePow": 1},
{"code": "HeroVitStat", "valueType": "ReversePow", "valueSeed": 0.25, "valuePow": 2},
{"code": "MonsterLvAtk", "valueType": "Pow", "valueSeed": 1, "valuePow": 3},
{"code": "MonsterLvHp", "valueType": "Pow", "valueSeed": 1, "valuePow": 5},
{"code": "HeroGradeUp4", "jewelType": "HeroBook", "priceType": "Pow", "priceSeed": 104, "pricePow": 1},
{"code": "EquipLevelUp2", "jewelType": "EquipPiece", "priceType": "ReversePow", "priceSeed": 10, "pricePow": 1, "maxLevel": 7},
{"code": "EquipLevelUp3", "maxLevel": 12},
{"code": "EquipLevelUp4", "maxLevel": 17},
{"code": "EquipLevelUp5", "jewelType": "EquipPiece", "priceType": "ReversePow", "priceSeed": 100, "pricePow": 1, "maxLevel": 22},
{"code": "EquipLevelUp6", "maxLevel": 27},
{"code": "EquipLevelUp7", "maxLevel": 15},
{"code": "EquipGradeUp4", "jewelType": "WpnStone", "priceType": "Pow", "priceSeed": 90, "pricePow": 1},
{"code": "EquipSkinBuy", "jewelType": "SkyStone", "priceType": "Pow", "priceSeed": 503, "pricePow": 1},
{"code": "EquipSkinLevelUp", "jewelType": "SkyStone", "priceType": "ReversePow", "priceSeed": 10, "pricePow": 1, "maxLevel": 5},
{"code": "EquipPetGet", "jewelType": "PetPiece", "priceType": "Pow", "priceSeed": 50, "pricePow": 1},
{"code": "EquipPetLevelUp", "jewelType": "PetPiece", "priceType": "ReversePow", "priceSeed": 10, "pricePow": 1, "maxLevel": 3}
])";

// HpMax and BossHpMax raise the same ability and differ in owner and rate, 1.5 against 9, so
// mixing up hero and monster skills shows in the result.
constexpr std::string_view kSkills = R"([
{"code": "Strike", "attackType": "Melee", "range": 9, "effectRange": 1, "effectCount": 1, "abilityRate": 1},
{"code": "Bolt", "attackType": "Magic", "range": 3, "effectCount": 1, "abilityRate": 1},
{"code": "Slam", "type": "Active", "attackType": "Melee", "effectType": "Mid", "range": 2, "effectRange": 3, "coolTime": 20, "effectCount": 2, "abilityRate": 2},
{"code": "Rage", "name": "Rage", "description": "[SR] [R] [c]", "type": "Buff", "buffValue": 0.2, "abilityRate": 0.05},
{"code": "HpMax", "description": "[n] +[r]", "type": "Passive", "abilityName": "hpMax", "abilityRate": 1.5},
{"code": "BossHpMax", "type": "Passive", "owner": "Monster", "abilityName": "hpMax", "abilityRate": 9},
{"code": "CriRate", "type": "Passive", "abilityName": "criRate", "abilityRate": 1.25}
])";

// The monsters are out of their appear order (30, 10, 20), so a result in table order differs from
// a sorted one. Knight's groups have an empty entry between two commas.
constexpr std::string_view kCreatures = R"([
{"code": "Knight", "name": "Sir", "equipGroups": "LongSwd,,All", "normalSkillCode": "Strike", "activeSkillCode": "Slam", "buffSkillCode": "Rage",
 "attack": 100, "hpMax": 1000, "skillAttack": 1.5, "criRate": 0.25, "criDmg": 3, "criHeal": 0.1, "coolSpd": 2, "attackSpd": 1,
 "moveSpd": 1.5, "equipFind": 1, "goldFind": 1.25, "materialFind": 1},
{"code": "Wizard", "gender": "F", "equipGroups": "Staff,All", "handType": "Both", "normalSkillCode": "Bolt", "attack": 100, "hpMax": 500},
{"code": "DpsTarget", "classType": "Common", "normalSkillCode": "Bolt", "attack": 50, "attackSpd": 1, "hpMax": 2000, "phyicsRes": 300, "magicRes": 900, "criDodge": 300},
{"code": "M03", "classType": "Monster", "appear": 30, "normalSkillCode": "Bolt"},
{"code": "M01", "classType": "Monster", "appear": 10, "normalSkillCode": "Strike", "attack": 10, "hpMax": 100},
{"code": "M02", "classType": "Monster", "appear": 20, "normalSkillCode": "Strike"}
])";

// An item's code joins type, group, line and grade, as in Wpn_Staff_Staff_G3, so those four must
// stay unique together. Several tests rely on which rows share a grade: LongSwd has Saber and
// Sword at grade 3, and at grade 4 there is a Pet but no Skin.
constexpr std::string_view kEquips = R"([
{"type": "Wpn", "group": "LongSwd", "line": "Sword", "grade": 2, "name": "Sword", "range": 0.5, "weight": 1, "material": 3, "socket": 2, "op1": "attack", "op2": "criRate", "saleTime": "2026-01-05T00:00:00"},
{"type": "Wpn", "group": "LongSwd", "line": "Maul", "grade": 2, "name": "maul", "range": 0.75, "weight": 2.25, "op1": "attack"},
{"type": "Wpn", "group": "LongSwd", "line": "Saber", "grade": 3, "weight": 1, "op1": "goldFind"},
{"type": "Wpn", "group": "LongSwd", "line": "Sword", "grade": 3, "weight": 1, "socket": 1, "op1": "attack", "op2": "criRate"},
{"type": "Wpn", "group": "LongSwd", "line": "Sword", "grade": 5, "weight": 1, "op1": "attack", "isLimited": true},
{"type": "Wpn", "group": "Staff", "line": "Staff", "grade": 3, "weight": 1, "op1": "attack"},
{"type": "Arm", "group": "All", "line": "PlateGloves", "grade": 2, "weight": 1.25, "socket": 2, "op1": "hpMax", "op2": "rand", "op3": "rand"},
{"type": "Skin", "group": "Knight", "line": "Devil", "grade": 6, "socket": 2, "op1": "attack"},
{"type": "Pet", "group": "All", "line": "Fox", "grade": 4, "name": "Fox", "passive": 1, "op1": "goldFind", "v1": 30, "op2": "moveSpd", "v2": 20}
])";

// The stage windows overlap: stage 99 offers Low and Mid, 100 adds Top, and 300 drops Low. The
// rows are not in level order.
constexpr std::string_view kRunes = R"([
{"code": "Top", "grade": 6, "level": 3, "appear": 100, "dice": 2},
{"code": "Low", "name": "Dew", "grade": 2, "level": 1, "disappear": 300, "dice": 4, "wpnOp": "criDmg", "wpnV": 0.5},
{"code": "Mid", "grade": 5, "level": 2, "dice": 2},
{"code": "Peak", "grade": 6, "level": 4, "appear": 9000, "dice": 1}
])";

}  // namespace

ModelFixture::ModelFixture() {
    // The tables outlive a single fixture, so they are emptied before the rows go in as well as
    // after the test.
    DefinitionTables::ClearTables();
    Install<UpgradeBase>(kUpgrades);
    Install<SkillBase>(kSkills);
    Install<EquipBase>(kEquips);
    Install<RuneBase>(kRunes);
    Install<CreatureBase>(kCreatures);
    // Both names share code 7, so gen alone tells them apart.
    Install<NameBase>(R"([{"code": 7, "gen": "F", "name": "Ada"}, {"code": 7, "gen": "M", "name": "Bram"}])");
}

ModelFixture::~ModelFixture() {
    DefinitionTables::ClearTables();
}

std::shared_ptr<Creature> ModelFixture::MakeCreature(const std::string& code, int level, int grade) {
    return std::make_shared<Creature>(code, Creature::Side::Left, Creature::Type::Battle, level, grade);
}

std::shared_ptr<Creature> ModelFixture::OwnHero(const std::string& code) {
    // emplace_back returns the stored pointer, so the caller gets the player's own hero, not a
    // copy.
    return player().heroes.emplace_back(MakeCreature(code));
}

std::shared_ptr<Equip> ModelFixture::OwnItem(const std::string& code, int sockets) {
    // The base is dereferenced unchecked, so the code must belong to an installed equip row.
    const auto item = std::make_shared<Equip>(*EquipBase::GetBase(code), 0, 1, sockets, "Test");
    for (int line = 0; line < item->GetBaseAbilityCount(); ++line) item->ChangeOption(line, "", 0);
    for (int line = 0; line < item->GetBaseAbilityCount(); ++line) {
        // front() needs at least one key on offer for the line.
        const std::string key = item->GetDiceOptionKeys(line).front();
        item->ChangeOption(line, key, item->ThrowDiceOptionValue(line, key, 1));
    }
    return player().equips.emplace_back(item);
}
