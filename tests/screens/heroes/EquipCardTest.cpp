/*
 * Checks the card that shows a single item: how many cards may exist, how taps turn and close it,
 * when a faulty item is compensated, and which heroes its label names. Cards are held by handles
 * that turn empty once the node is destroyed, and since hiding and turning take time, the tests
 * run the clock before they look.
 */
#include <set>

#include "core/ui/UIOver.h"
#include "model/CreatureBase.h"
#include "model/DefinitionTables.h"
#include "screens/heroes/equipment/EquipActions.h"
#include "screens/heroes/equipment/EquipCard.h"
#include "screens/heroes/equipment/EquipTexts.h"
#include "support/screens/ScreenFixture.h"

namespace {

using EquipCardTest = ScreenFixture;
using OpenType = EquipCard::OpenType;

// A point outside the card, for taps that are meant to miss it.
constexpr Vec2 kBesideTheCard{20, 1000};

TEST_F(EquipCardTest, AnItemHasOneCardUnderEachParentUntilThatIsHidden) {
    const auto axe = GiveEquip("Wpn_Axe_Axe_G3");
    const auto card = EquipCard::ShowOnTop(axe);
    EXPECT_EQ(EquipCard::ShowOnTop(axe), card);
    EXPECT_NE(EquipCard::Create(axe, {}, UIOver::Instance()->popupContainer, OpenType::Show, false, false), card);

    card->Hide(false);
    // The hidden card is still on its way out here, yet it must not be handed out again. After a
    // second its handle is empty and the successor is still the one card.
    const auto successor = EquipCard::ShowOnTop(axe);
    EXPECT_NE(successor, card);
    RunSeconds(1);
    EXPECT_FALSE(card);
    EXPECT_EQ(EquipCard::ShowOnTop(axe), successor);
}

TEST_F(EquipCardTest, AFaceDownCardOpensOnTheFirstTapAndGoesOnTheNext) {
    const auto axe = GiveEquip("Wpn_Axe_Axe_G3");
    axe->isOpen = false;
    const auto card = EquipCard::ShowOnTop(axe, 0, OpenType::CloseShow);
    RunSeconds(1);
    EXPECT_FALSE(axe->isOpen);

    Tap(*card);
    // Comes while the card is still turning and must not close it; only a tap after the turn does.
    Tap(kBesideTheCard);
    RunSeconds(1);
    EXPECT_TRUE(axe->isOpen);
    EXPECT_TRUE(card->node().Find("front")->IsActive());

    Tap(kBesideTheCard);
    RunSeconds(1);
    EXPECT_FALSE(card);
}

TEST_F(EquipCardTest, OnlyADefectThatANewRollCuresIsCompensated) {
    const auto axe = GiveEquip("Wpn_Axe_Axe_G6");
    // Empty lines alone are no defect.
    axe->abilityKeys[3] = axe->abilityKeys[4] = "";
    EXPECT_FALSE(EquipActions::IsDefective(axe));

    axe->abilityKeys[4] = axe->abilityKeys[0];
    EXPECT_FALSE(EquipActions::IsDefective(axe->Clone<Equip>()));
    const auto card = EquipCard::ShowOnTop(axe);
    Find("bugPanel")->GetInChildren<Button>()->Click();
    Confirm();
    EXPECT_EQ(player().diamond, 2000);
    EXPECT_FALSE(card->node().Find("bugPanel")->IsActive());

    // With both options of the base alike, a new roll repeats the ability again. As rolling cannot
    // cure this, it must not earn a compensation.
    axe->equipBase()->op2 = axe->equipBase()->op1;
    axe->ReMakeOptions();
    ASSERT_EQ(axe->abilityKeys[0], axe->abilityKeys[1]);
    EXPECT_FALSE(EquipActions::IsDefective(axe));
}

TEST_F(EquipCardTest, AWeaponsLabelNamesWhoCanWearIt) {
    using Group = EquipBase::Group;
    using Attack = SkillBase::AttackType;
    // A label either names hero classes or describes a kind of attack, so each row fills one of
    // the two sets and leaves the other empty.
    const struct {
        Group group;
        const char* label;
        std::set<std::string> wearers;
        std::set<Attack> attacks;
    } cases[] = {
        {Group::Bow, "[사냥꾼, 음유시인 전용]", {"Hunter", "Bard"}, {}},
        {Group::Dagger, "[도적, 추적자 전용]", {"Thief", "Seeker"}, {}},
        {Group::Wand, "[마법무기]", {}, {Attack::Magic}},
        {Group::Staff, "[마법무기]", {}, {Attack::Magic}},
        {Group::LongSwd, "[근접무기]", {}, {Attack::Melee}},
        {Group::GreatSwd, "[근접무기]", {}, {Attack::Melee}},
        {Group::Axe, "[원거리,근접무기]", {}, {Attack::Range, Attack::Melee}},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(EnumName(test.group));
        std::shared_ptr<EquipBase> weapon;
        // Any row of the group will do as the sample, since the wearers below are found by group;
        // the last one met is taken.
        for (const auto& [code, row] : DefinitionTables::equipBases) {
            if (row->group == test.group) weapon = row;
        }
        ASSERT_TRUE(weapon);
        EXPECT_EQ(EquipTexts::Restriction(*weapon), test.label);
        std::set<std::string> wearers;
        std::set<Attack> attacks;
        // The wearers are gathered from the hero definitions themselves. The sets must match
        // exactly, so a hero who gains or loses a weapon group makes the label's test fail.
        for (const Attack attack : {Attack::Melee, Attack::Range, Attack::Magic}) {
            for (const auto& hero : CreatureBase::GetCreatures(CreatureClassType::Hero, attack)) {
                if (!hero->CanEquip(test.group)) continue;
                wearers.insert(hero->code);
                attacks.insert(attack);
            }
        }
        if (!test.wearers.empty()) {
            EXPECT_EQ(wearers, test.wearers);
        } else {
            EXPECT_EQ(attacks, test.attacks);
        }
    }
}

}  // namespace
