/*
 * Turns an equipment drop into an item in three steps: grade, definition, item. GetEquip runs
 * Dice, which rolls a grade only if none was given, lets GetEquipBase draw a definition for the
 * kind and grade, and builds the item from it. The result is kept, so later calls return the same
 * item, or the same null. Name, colour and icon depend on the kind or the grade alone, so they can
 * be asked for before the roll.
 */
#include "model/EquipDice.h"

#include "core/app/ResourceManager.h"
#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "model/BattleLink.h"
#include "model/Creature.h"
#include "model/Equip.h"
#include "model/RowQueries.h"
#include "player/Player.h"

namespace {

const RecordType<EquipDice> kRecordType("Datas.EquipDice");

/// A weapon for one of the player's heroes who attack that way, else for any class that does.
std::shared_ptr<EquipBase> DrawWeapon(int grade, SkillBase::AttackType attackType) {
    // Taken as a copy, since the next step erases from it and the player's own heroes must stay
    // untouched.
    auto heroes = Player::main().heroes;
    std::erase_if(heroes, [&](const auto& hero) { return hero->normalSkill->attackType != attackType; });
    const auto hero = PickRandom(heroes);
    // With no matching hero, a random hero class with that attack type takes the place. Null from
    // that too means no weapon.
    const auto wielder =
        hero ? hero->creatureBase : CreatureBase::GetRandomCreature(CreatureBase::ClassType::Hero, attackType);
    return wielder ? EquipBase::GetRandomEquipBase(grade, EquipBase::Type::Wpn, wielder->code) : nullptr;
}

}  // namespace

// Passes Equip::kRoll as the socket count, which leaves the number of sockets to the item's own
// roll.
EquipDice::EquipDice(Type type, int grade, float magicChance, int stage, std::string log, bool isServant)
    : EquipDice(type, grade, magicChance, stage, Equip::kRoll, std::move(log), isServant) {}

// The magicChance argument is kept as firstChance, the gate for getting anything at all. The find
// chance that lifts the grade arrives later, through Dice.
EquipDice::EquipDice(Type type, int grade, float magicChance, int stage, int socket, std::string log, bool isServant)
    : Treasure(1, std::move(log)),
      type(type),
      firstChance(magicChance),
      isServant(isServant),
      grade(grade),
      stage(stage),
      socket(socket) {}

std::string EquipDice::GetName(Type type) {
    switch (type) {
        case Type::Random: return Localization::Format("장비");
        case Type::Arm: return Localization::Format("방어구");
        case Type::Acc: return Localization::Format("장신구");
        case Type::MeleeWpn: return Localization::Format("근접 무기");
        case Type::RangeWpn: return Localization::Format("원거리 무기");
        case Type::MagicWpn: return Localization::Format("마법 무기");
        case Type::Wpn: return Localization::Format("무기");
    }
    return "";
}

EquipDice::Type EquipDice::TypeFromBase(EquipBase::Type type) {
    switch (type) {
        case EquipBase::Type::Wpn: return Type::Wpn;
        case EquipBase::Type::Arm: return Type::Arm;
        case EquipBase::Type::Acc: return Type::Acc;
        // Skins and pets become Random, which draws from weapons, armour and accessories, so a
        // drop made this way yields neither of them.
        default: return Type::Random;
    }
}

std::shared_ptr<EquipBase> EquipDice::GetEquipBase() const {
    switch (type) {
        case Type::Arm: return EquipBase::GetRandomEquipBase(grade, EquipBase::Type::Arm);
        case Type::Acc: return EquipBase::GetRandomEquipBase(grade, EquipBase::Type::Acc);
        case Type::Wpn: return EquipBase::GetRandomEquipBase(grade, EquipBase::Type::Wpn);
        case Type::MeleeWpn: return DrawWeapon(grade, SkillBase::AttackType::Melee);
        case Type::RangeWpn: return DrawWeapon(grade, SkillBase::AttackType::Range);
        case Type::MagicWpn: return DrawWeapon(grade, SkillBase::AttackType::Magic);
        case Type::Random: break;
    }
    std::vector types{EquipBase::Type::Wpn, EquipBase::Type::Arm, EquipBase::Type::Acc};
    return EquipBase::GetRandomEquipBase(grade, types);
}

void EquipDice::Dice(double chance) {
    if (isDiced) return;
    // A grade given by the creator skips this roll, and with it firstChance and the find chance.
    if (grade < EquipBase::MinGrade) {
        // A negative chance stands for the find value of the current battle, which is read at the
        // moment of the roll.
        if (chance < 0) chance = BattleLink::Get().GetBattleEquipFind();
        grade = EquipBase::GetRandomGrade(stage, chance, firstChance, isServant);
    }
    // A failed grade roll leaves grade at 0, for which no definition is drawn, so equip stays
    // null.
    if (const auto definition = GetEquipBase()) equip = std::make_shared<Equip>(*definition, 0, stage, socket, log);
    // Set even when nothing was drawn; otherwise each further call would give a failed drop
    // another try.
    isDiced = true;
}

std::shared_ptr<Equip> EquipDice::GetEquip(double chance) {
    Dice(chance);
    return equip;
}

Color EquipDice::GetColor() const {
    return ResourceManager::gradeColors(grade);
}

std::string EquipDice::GetTitle() const {
    const std::string gradeTitle = EquipBase::GetGradeTitle(grade);
    // A grade without a title, as before the roll, is shown with the word for random.
    return (gradeTitle.empty() ? Localization::Format("무작위") : gradeTitle) + " " + GetName();
}

Sprite EquipDice::GetIconSprite() {
    return ResourceManager::gradeBoxSprites(grade);
}

// Neither the item nor isDiced is visited; what passes through here are the inputs of the roll and
// the grade it settled.
void EquipDice::Fields(FieldVisitor& visit) {
    Treasure::Fields(visit);
    visit("type", type);
    visit("firstChance", firstChance);
    visit("isServant", isServant);
    visit("code", code);
    visit("grade", grade);
    visit("stage", stage);
    visit("socket", socket);
}
