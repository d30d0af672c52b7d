/*
 * Drives the equipment screens by taps, held presses and frames, then checks the player's items,
 * the balances and the scene. The cases cover the scrolling bag, the hold on its disassembly
 * button, promotion, the shop, face-down items, pets, the list that fills a hero's slot, and an
 * item whose definition is gone. They build on a fixture that waits out the opening fade and sets
 * known balances. Where an item arrives after the bag is open, that late arrival is the point of
 * the test, because a row may then show something other than what was pressed.
 */
#include "core/ui/FadeInOutPanel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/UpgradeBase.h"
#include "screens/heroes/equipment/EquipCard.h"
#include "screens/heroes/equipment/EquipManageList.h"
#include "screens/heroes/equipment/EquipSelectionList.h"
#include "support/screens/ScreenFixture.h"

namespace {

class EquipListTest : public ScreenFixture {
protected:
    EquipListTest() {
        // The scene fades in, and takes no taps meanwhile.
        EXPECT_TRUE(RunUntil([] { return Scene::Get().FindAll<FadeInOutPanel>().empty(); }));
        // The bag limit leaves room for the 500 items of the long-bag test, and tests that need a
        // full bag lower it themselves.
        player().equipMax = 1000;
        // Known balances let a test assert the exact price, or that nothing was charged.
        player().equipPiece = player().wpnStone = 10000;
    }

    static Handle<EquipManageList> OpenBag(EquipTypeButton::Type type = EquipTypeButton::Type::Wpn) {
        const auto bag = Open("EquipManageList")->Get<EquipManageList>();
        bag->SelectTypeButton(type);
        return bag;
    }
    static std::shared_ptr<Equip> GiveAtMaxLevel(const std::string& code) {
        const auto equip = GiveEquip(code);
        equip->level = equip->GetMaxLevel();
        return equip;
    }
    static Vec2 CenterOf(std::string_view name) { return Find(name)->Get<Box>()->CanvasRect().Center(); }
    static bool Owns(const std::shared_ptr<Equip>& equip) { return std::ranges::count(player().equips, equip) > 0; }

    /// Every place in the view has the row of its item, and there are few rows besides.
    static void ExpectOnlyTheRowsInView(const EquipDynamicList& list) {
        const auto view = list.node().GetInChildren<ScrollView>();
        const float top = view->Offset().y;
        const auto rows = Scene::Get().FindAll<EquipListItem>();
        // Half-row steps cannot jump over a row, even when the view starts in the middle of one:
        // from 2.5 rows down, the probes give items 2, 3, 3, 4 and so on. Stopping 1 short of the
        // bottom edge leaves out a row that the view merely touches.
        for (float y = top; y < top + view->box().Size().y - 1; y += EquipDynamicList::itemHeight / 2) {
            const int index = static_cast<int>(y / EquipDynamicList::itemHeight);
            // The list must be long enough to fill the view, because at() throws for an index past
            // its end.
            const auto row = std::ranges::find(rows, list.Equips().at(index), [](auto& each) { return each->equip; });
            ASSERT_NE(row, rows.end()) << "item " << index;
            // Rows hang down from the top of the content, so item 3 sits at minus three row
            // heights.
            EXPECT_EQ((*row)->box().AnchoredPosition().y, -EquipDynamicList::itemHeight * index);
        }
        // Allows five rows beyond those that fit: a view 7.4 rows tall gives 12.4, cut to 12. The
        // count covers the whole scene, so rows left behind by another list would count too.
        const size_t most = view->box().Size().y / EquipDynamicList::itemHeight + 5;
        EXPECT_LE(Scene::Get().FindAll<EquipListItem>(true).size(), most);
    }
};

TEST_F(EquipListTest, ALongBagKeepsOnlyTheRowsInView) {
    for (int count = 0; count < 500; ++count) GiveEquip(count % 2 ? "Wpn_Axe_Axe_G2" : "Wpn_Axe_Labrys_G3");
    const auto bag = OpenBag();
    const auto view = bag->node().GetInChildren<ScrollView>();
    // Mixes the two ends and a long jump with small moves. With 500 items, 0.005 is a little under
    // 2.5 rows and 0.003 a little under 1.5, so the small moves should keep some rows while the
    // jumps replace them.
    for (const float position : {1.f, 0.995f, 0.5f, 0.503f, 0.f}) {
        view->SetNormalizedPosition({0, position});
        RunFrames();
        ExpectOnlyTheRowsInView(*bag);
    }

    // Losing the first item lowers the index of each later one, so the rows in view have to be
    // matched to new places although nobody scrolled.
    player().DisassemblyEquip(bag->Equips().front(), 1);
    RunFrames(2);
    ExpectOnlyTheRowsInView(*bag);

    // Closing and reopening shows that rows of the first bag neither linger nor spoil the second.
    bag->node().Destroy();
    ExpectOnlyTheRowsInView(*OpenBag());
}

TEST_F(EquipListTest, TheDisassemblyHoldTakesAWholeNumberOfFrames) {
    // Each pair is a grade and the length of its hold in frames. For grade 2, the item must
    // survive 8 frames after the press and be gone after the next RunFrames.
    for (const auto& [grade, frames] : {std::pair{2, 10}, {3, 13}, {4, 34}, {5, 50}, {6, 100}}) {
        SCOPED_TRACE(grade);
        const auto axe = GiveEquip("Wpn_Axe_Axe_G" + std::to_string(grade));
        const auto bag = OpenBag();
        Press(CenterOf("disassemblyButton"));
        RunFrames(frames - 2);
        EXPECT_TRUE(Owns(axe) && !IsAsking());
        RunFrames();
        // At grade 6 the completed hold only raises a question and the item stays; the lower
        // grades lose it without one.
        EXPECT_EQ(IsAsking(), grade == 6);
        EXPECT_EQ(Owns(axe), grade == 6);
        Release();
        bag->node().Destroy();
    }
}

TEST_F(EquipListTest, APressDoesNotPassToTheItemThatTakesOverTheRow) {
    GiveEquip("Wpn_Axe_Axe_G2");
    const auto bag = OpenBag();
    // Both points are taken while the bag has one item, so the presses land on the same spot of
    // the screen whichever item is there later.
    const Vec2 disassemble = CenterOf("disassemblyButton");
    const Vec2 levelUp = CenterOf("levelUpButton");

    Press(disassemble);
    // Find throws when nothing has the name, so this proves that the hold had begun before the new
    // item arrives.
    ASSERT_NO_THROW(Find("progressBack"));
    GiveEquip("Wpn_Axe_Axe_G3");
    // Forty frames outlast the holds of grades 2, 3 and 4 in the test above (10, 13 and 34), so a
    // press that carried over would have run to its end.
    RunFrames(40);
    Release();
    Press(levelUp);
    ASSERT_NO_THROW(Find("progressBack"));
    GiveEquip("Wpn_Axe_Axe_G4");
    RunFrames(40);
    Release();

    EXPECT_EQ(bag->Equips().size(), 3);
    EXPECT_EQ(player().equipPiece, 10000);
}

TEST_F(EquipListTest, AQuestionActsOnTheItemThatItNamed) {
    const auto named = GiveAtMaxLevel("Wpn_Axe_Axe_G2");
    OpenBag();
    Click("levelUpButton");
    // Arrives while the question is open and has a higher grade, so it could take the place of the
    // named item in the list.
    const auto newcomer = GiveEquip("Wpn_Axe_Labrys_G4");
    Confirm();

    EXPECT_EQ(named->code, "Wpn_Axe_Axe_G3");
    EXPECT_EQ(newcomer->code, "Wpn_Axe_Labrys_G4");
    // A promotion is paid in wpnStone at the price of the grade being left; equipPiece stays as it
    // was.
    EXPECT_EQ(player().wpnStone, 10000 - UpgradeBase::Require("EquipGradeUp2")->GetLvUpPrice());
    EXPECT_EQ(player().equipPiece, 10000);
}

TEST_F(EquipListTest, PromotionIsNotOfferedWithoutASuccessor) {
    GiveAtMaxLevel("Wpn_Axe_Axe_G2");
    // With both grade 3 axes gone, a grade 2 axe at its highest level has nothing to become, and
    // the button must fall back to its plain caption and be disabled.
    DefinitionTables::equipBases.erase("Wpn_Axe_Axe_G3");
    DefinitionTables::equipBases.erase("Wpn_Axe_Labrys_G3");
    OpenBag();
    EXPECT_EQ(TextOf("levelUpButton"), "강화");
    EXPECT_FALSE(IsUsable("levelUpButton"));
}

TEST_F(EquipListTest, NothingIsGrantedOrShownWhenThePaymentFails) {
    const auto axe = GiveAtMaxLevel("Wpn_Axe_Axe_G2");
    const auto bag = OpenBag();
    Click("levelUpButton");
    // The money disappears between the question and the answer, so a check made only when the
    // button was tapped would let the promotion through.
    player().wpnStone = 0;
    Confirm();
    EXPECT_EQ(axe->code, "Wpn_Axe_Axe_G2");
    EXPECT_THROW(Find("EquipCard"), std::out_of_range);
    bag->node().Destroy();

    player().equipsInStore = {std::make_shared<Equip>(*axe->equipBase(), 0, 1, 0, "", true)};
    Open("EquipStoreList");
    Click("buyButton");
    player().equipPiece = 0;
    Confirm();
    // The shop is judged after the saves are done, so that an item granted late would still be
    // noticed.
    FinishSaves();
    EXPECT_THAT(player().equips, testing::ElementsAre(axe));
    EXPECT_EQ(player().equipsInStore.size(), 1);
}

TEST_F(EquipListTest, TheShopRefusesWhatThereIsNoRoomFor) {
    // A limit equal to the present count leaves no room for even one more item.
    player().equipMax = player().GetEquipCount();
    // Plenty of each currency and of pet pieces, so that a refusal cannot be for lack of payment.
    player().diamond = player().skyStone = 10000;
    player().AddJewel(1e6, Jewel::Type::PetPiece, "Fox", "");
    for (const auto& [code, refusal] :
         {std::pair{"Wpn_Axe_Axe_G2", "공간이 부족"}, {"Pet_All_Fox_G4", "더이상 보유"}}) {
        player().equipsInStore = {std::make_shared<Equip>(*EquipBase::GetBase(code), 0, 1, 0, "", true)};
        const auto shop = Open("EquipStoreList");
        Click("buyButton");
        EXPECT_THAT(MessageText(), testing::HasSubstr(refusal));
        Confirm();
        FinishSaves();
        EXPECT_EQ(player().equipsInStore.size(), 1);
        shop->Destroy();
    }
}

TEST_F(EquipListTest, ANewTopItemStaysFaceDownUntilItIsSavedWhereverItsRowIsTapped) {
    for (const char* target : {"equipButton", "EquipIcon"}) {
        SCOPED_TRACE(target);
        // Each round needs a new axe, since the one before has been turned face up.
        const auto axe = GiveEquip("Wpn_Axe_Axe_G5");
        axe->isOpen = false;
        const auto bag = OpenBag(EquipTypeButton::Type::New);
        Click(target);
        EXPECT_FALSE(axe->isOpen);
        EXPECT_TRUE(RunUntil([&] { return axe->isOpen; }));
        bag->node().Destroy();
    }
}

TEST_F(EquipListTest, APetIsAcquiredWithItsOwnPieces) {
    const auto pet = EquipBase::Find(EquipBase::Type::Pet, 4).front();
    const double price = UpgradeBase::Require("EquipPetGet")->GetLvUpPrice();
    // One piece more than the price: if the price were 30, the player would hold 31 and keep 1.
    player().petPieces[pet->GetPetCode()] = static_cast<int>(price) + 1;
    const auto bag = OpenBag(EquipTypeButton::Type::Pet);
    EXPECT_FALSE(player().IsPossessEquip(*pet));

    Click("levelUpButton");
    EXPECT_TRUE(player().IsPossessEquip(*pet));
    EXPECT_EQ(player().GetPetPiece(pet->GetPetCode()), 1);
    // The pet was listed before it was owned, and acquiring it must not add a second row.
    EXPECT_EQ(bag->Equips().size(), 1);
    EXPECT_EQ(TextOf("levelUpButton"), "강화");
}

TEST_F(EquipListTest, TheSlotListTakesAnItemFromItsWearerOnlyWhenToldTo) {
    const auto hero = GiveHero("Berserker");
    const auto wearer = GiveHero("Berserker");
    const auto axe = GiveEquip("Wpn_Axe_Axe_G4");
    wearer->EquipChange(axe, EquipBase::Type::Wpn);
    // These three must stay out of the list: one fits another slot, one is still face down and one
    // is marked isKingdom.
    GiveEquip("Acc_All_Ring_G2");
    GiveEquip("Wpn_Axe_Axe_G2")->isOpen = false;
    GiveEquip("Wpn_Axe_Axe_G3")->isKingdom = true;

    Open("EquipSelectionList");
    EquipSelectionList::Show(hero, EquipBase::Type::Wpn);
    const auto list = Find("EquipSelectionList")->Get<EquipSelectionList>();
    EXPECT_THAT(list->Equips(), testing::ElementsAre(axe));
    EXPECT_THAT(Find("descriptionPanel")->GetInChildren<Text>()->PlainText(), testing::StartsWith("+"));
    Click("equipButton");
    // The tap alone changes nothing; the axe moves only after the confirmation below.
    EXPECT_EQ(axe->equipHero(), wearer);

    Confirm();
    EXPECT_EQ(wearer->equipDictionarys[EquipBase::Type::Wpn], nullptr);
    EXPECT_EQ(Player::WearerIn(player().equipStates[0], *axe), hero->id);
    EXPECT_FALSE(list->IsVisible());

    // The list replaces a card that is already open, and survives the back key taking its own.
    EquipCard::ShowOnTop(axe);
    EquipSelectionList::Show(hero, EquipBase::Type::Wpn);
    EXPECT_TRUE(Find("EquipCard")->Find("equippingText")->IsActive());
    PressBack();
    RunSeconds(1);
    PressBack();
    EXPECT_FALSE(list->IsVisible());
}

TEST_F(EquipListTest, AnItemWithoutADefinitionCanBeListedAndLookedAt) {
    const auto relic = GiveEquip("Acc_All_Ring_G3");
    // No definition has this code, and Init runs again so that the item takes the loss into
    // account.
    relic->code = "Acc_All_Forgotten_G3";
    relic->Init();
    relic->CalculateAbility();
    TakeFaults();

    OpenBag(EquipTypeButton::Type::Acc);
    Click("EquipIcon");
    // Without a definition to name it, the card falls back to the raw code as its title.
    EXPECT_EQ(Find("EquipCard")->Find("title")->Get<Text>()->PlainText(), relic->code);
}

}  // namespace
