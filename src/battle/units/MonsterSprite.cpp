/*
 * Shows a monster with the animations of its active skill, if that skill has an attack type, and
 * settles what its death brings. A king boss adds to a quest count, and a mini boss is also
 * remembered by its code. Other monsters drop loot, but only on a fellowship stage.
 */
#include "battle/units/MonsterSprite.h"

#include "battle/field/BattleField.h"
#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "model/EquipDice.h"
#include "model/Jewel.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "player/stage/Stage.h"

REGISTER_COMPONENT(MonsterSprite);

namespace {

constexpr int kFewestCoins = 2;
constexpr int kMostCoins = 4;
constexpr double kUsualCoins = 3;

}  // namespace

void MonsterSprite::SetActive(std::shared_ptr<Unit> record) {
    CreatureSprite::SetActive(std::move(record));
    const SkillBase& skill = *creature->activeSkill;
    if (skill.attackType != SkillBase::AttackType::None) OverrideAnimations("Prefabs/Monster/" + skill.rsCode);
}

Vec2 MonsterSprite::GetWorldSize() const {
    // One part stands for the whole body. Its scale may be negative when the figure is mirrored,
    // hence the absolute values below.
    const Handle<SpriteRenderer> outline = FindPart("Idle1");
    const Vec2 size = outline->LocalBounds().Size() * outline->node().WorldScale();
    return {std::abs(size.x), std::abs(size.y)};
}

void MonsterSprite::BeforeDeath() {
    const Handle<BattleField> field = BattleField::Instance();
    if (field->IsKingBoss(this)) {
        Player::main().AddQuestValue("QuestDayKillBoss", 1);
        if (field->stageInfo->stageType == Stage::StageType::MiniBoss)
            Player::main().lastMiniBossCode = creature->creatureCode;
    } else if (field->stageInfo->IsFellowshipStage() && !owner) {
        // A monster that has an owner leaves nothing behind.
        DropLoot();
    }
}

void MonsterSprite::DropLoot() const {
    const Handle<BattleField> field = BattleField::Instance();
    const int coins = Random::Range(kFewestCoins, kMostCoins + 1);
    // The total follows the number of coins: where the stage sets 300 gold, two coins are worth
    // 200, three 300 and four 400.
    const double amount = field->stageInfo->GetMonsterGold(creature->creatureCode) / kUsualCoins * coins;
    const auto gold = std::make_shared<Jewel>(Jewel::Type::Gold, amount);
    gold->Dice(Treasure::kPartyFind);
    field->DropTreasure(gold, coins, BodyCenter(), Position().y, false);

    const float chance = static_cast<float>(UpgradeBase::Require("EquipDropRate")->GetCustomValue());
    const auto equipment = std::make_shared<EquipDice>(EquipDice::Type::Random, 0, chance, creature->level,
                                                       "Nor_" + std::to_string(creature->level), true);
    field->DropTreasure(equipment, 1, BodyCenter(), Position().y, true);
}
