#include "core/ui/UIOver.h"
#include "screens/heroes/equipment/EquipActions.h"
#include "screens/heroes/equipment/EquipCard.h"
#include "support/screens/ScreenFixture.h"

namespace {

using EquipCardTest = ScreenFixture;
using OpenType = EquipCard::OpenType;

constexpr Vec2 kBesideTheCard{20, 1000};

TEST_F(EquipCardTest, AnItemHasOneCardUnderEachParentUntilThatIsHidden) {
    const auto axe = GiveEquip("Wpn_Axe_Axe_G3");
    const auto card = EquipCard::ShowOnTop(axe);
    EXPECT_EQ(EquipCard::ShowOnTop(axe), card);
    EXPECT_NE(EquipCard::Create(axe, {}, UIOver::Instance()->popupContainer, OpenType::Show, false, false), card);

    card->Hide(false);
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
    axe->abilityKeys[3] = axe->abilityKeys[4] = "";
    EXPECT_FALSE(EquipActions::IsDefective(axe));

    axe->abilityKeys[4] = axe->abilityKeys[0];
    EXPECT_FALSE(EquipActions::IsDefective(axe->Clone<Equip>()));
    const auto card = EquipCard::ShowOnTop(axe);
    Find("bugPanel")->GetInChildren<Button>()->Click();
    Confirm();
    EXPECT_EQ(player().diamond, 2000);
    EXPECT_FALSE(card->node().Find("bugPanel")->IsActive());

    axe->equipBase()->op2 = axe->equipBase()->op1;
    axe->ReMakeOptions();
    ASSERT_EQ(axe->abilityKeys[0], axe->abilityKeys[1]);
    EXPECT_FALSE(EquipActions::IsDefective(axe));
}

}  // namespace
