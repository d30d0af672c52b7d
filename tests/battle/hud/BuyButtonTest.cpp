/*
 * Puts one buy button into the popup container and checks what it shows, when it can be tapped and
 * what a tap costs. Tests build a private price row with Row, fill the purse with Give and bind
 * the row with Init, after which OnTouched or one of the Confirm methods makes the purchase. A
 * purchase may first ask a question, which AnswerMessage answers. The button follows changes to
 * the purse by itself.
 */
#include "battle/hud/BuyButton.h"

#include "engine/ui/Button.h"
#include "model/UpgradeBase.h"
#include "support/battle/BattleFixture.h"
#include "support/core/Widgets.h"

namespace {

using testing::HasSubstr;
using enum Jewel::Type;

class PriceButton : public OnlineBattleFixture {
protected:
    /// A private row whose every level costs the same.
    static std::shared_ptr<UpgradeBase> Row(Jewel::Type currency, double price, double maxLevel = -1) {
        // A clone, so that the changes below leave the shared row alone. With a maxLevel of -1 the
        // row can be bought, while 0 puts it at its maximum from the start.
        auto row = UpgradeBase::Require("StoreGold")->CloneAtLevel(0);
        row->jewelType = currency;
        // Pieces belong to a certain pet, so this currency needs a code.
        row->jewelCode = currency == PetPiece ? "P01" : "";
        row->priceSeed = price;
        row->maxLevel = maxLevel;
        return row;
    }
    // The code matches the one that Row sets for pieces, so pieces given here count towards such a
    // row.
    static void Give(Jewel::Type currency, double amount) { player().AddJewel(amount, currency, "P01", "Test"); }
    std::string Shown(std::string_view label) const { return TextOf(label, &buy->node()); }
    bool CountsDown() const { return buy->node().Find("remainTimeText")->IsActive(); }

    Handle<BuyButton> buy = Instantiate<BuyButton>("Prefabs/UI/WideBuyButton", &Named("popupContainer"));
};

TEST_F(PriceButton, ShowsThePriceAndWhetherItCanBeTapped) {
    Give(PetPiece, 12);
    Give(HeroBook, 12345);
    const struct {
        std::shared_ptr<UpgradeBase> row;
        const char* price;
        bool isUsable;
    } cases[] = {
        {Row(Gold, 123456), "12.3만", false}, {Row(HeroBook, 12345), "12345", true},
        {Row(PetPiece, 30), "12/30", false},  {Row(Gold, 0), "FREE", true},
        {Row(Diamond, 300, 0), "MAX", false}, {Row(Diamond, 300), "300", true},
    };
    for (const auto& [row, price, isUsable] : cases) {
        buy->Init(row);
        EXPECT_EQ(Shown("priceText"), price);
        EXPECT_EQ(buy->button->IsInteractable(), isUsable) << price;
    }

    // A lack of diamonds normally leaves the button usable, since a tap then leads to the store.
    // Without that way out it goes dead like the others.
    buy->enableGotoDiamondStore = false;
    buy->UpdateDim();
    EXPECT_FALSE(buy->button->IsInteractable());
    Give(Diamond, 300);
    // The button has noticed the new diamonds without another call of UpdateDim.
    EXPECT_TRUE(buy->button->IsInteractable());
}

TEST_F(PriceButton, OffersTheStoreOnlyWhenDiamondsAreShort) {
    // One diamond short of the price, so the question is about the store and not about the
    // purchase.
    Give(Diamond, 299);
    buy->Init(Row(Diamond, 300));
    std::vector<bool> answers;
    buy->ShowConfirmMsgBox("?", [&](bool ok) { answers.push_back(ok); });
    EXPECT_THAT(MessageText(), HasSubstr("부족합니다"));
    AnswerMessage(true);
    // Even a yes is reported as false, because it agrees to visit the store and nothing has been
    // bought.
    EXPECT_THAT(answers, testing::ElementsAre(false));
    EXPECT_EQ(MessageText(), "");

    // Now the purse holds exactly the price, which is enough. A no leaves all 300 diamonds and a
    // yes takes them.
    Give(Diamond, 1);
    buy->OnTouched();
    AnswerMessage(false);
    EXPECT_EQ(player().diamond, 300);
    buy->OnTouched();
    EXPECT_THAT(MessageText(), HasSubstr("비용"));
    AnswerMessage(true);
    EXPECT_EQ(player().diamond, 0);
}

TEST_F(PriceButton, AQuestionPaysTheRowThatItAskedAbout) {
    Give(HeroBook, 100);
    const auto asked = Row(HeroBook, 10);
    for (const bool destroys : {false, true}) {
        buy->Init(asked);
        buy->OnTouched();
        // Another row is bound while the question is still open, and in the second round the
        // button is destroyed as well.
        buy->Init(Row(HeroBook, 70));
        if (destroys) buy->node().Destroy();
        AnswerMessage(true);
    }
    EXPECT_EQ(asked->currentLevel(), 2);
    // Two payments of 10 leave 80 of the 100 books. Paying for the row shown last would have cost
    // 70 at once.
    EXPECT_EQ(player().heroBook, 80);
}

TEST_F(PriceButton, TheSavedFlowShowsOnlyWhatWasPaidAndStored) {
    Give(HeroBook, 10);
    buy->Init(Row(HeroBook, 10));
    std::string steps;
    const auto purchase = [&](bool isNeedSave) {
        buy->ConfirmWithSave(
            isNeedSave, [&] { steps += "paid "; }, [&] { steps += "shown "; });
    };

    purchase(true);
    // Stops at the first step, while the save is still under way, so the purchase is paid but not
    // yet shown.
    ASSERT_TRUE(RunUntil([&] { return !steps.empty(); }));
    EXPECT_EQ(steps, "paid ");
    FinishSaves();
    EXPECT_EQ(steps, "paid shown ");

    steps.clear();
    // The ten books are spent, so this attempt can neither pay nor show anything.
    purchase(true);
    RunSeconds(1);
    EXPECT_EQ(steps, "");
    // Without the need to save, the second callback runs at once and the first is left out.
    purchase(false);
    EXPECT_EQ(steps, "shown ");
}

TEST_F(PriceButton, TimedRowsStartFreeAndCountDown) {
    Give(Diamond, 50);
    buy->Init(UpgradeBase::Require("PetBuyRefresh"));
    RunSeconds(1);
    // The first use is free, so nothing counts down until it has been taken.
    EXPECT_FALSE(CountsDown());
    buy->OnTouched();
    RunSeconds(1);
    EXPECT_TRUE(CountsDown());
    EXPECT_EQ(player().diamond, 50);
    // During the wait the row can still be bought, for the 50 diamonds that the free use left
    // untouched.
    EXPECT_EQ(Shown("priceText"), "50");
    const std::string atFirst = Shown("remainTimeText");
    RunSeconds(3);
    // The times are compared as text, which works as long as both have the same number of digits.
    EXPECT_LT(Shown("remainTimeText"), atFirst);
    EXPECT_TRUE(buy->ConfirmIfCan());
    EXPECT_EQ(player().diamond, 0);

    buy->Init(UpgradeBase::Require("StoreFreeGold"));
    EXPECT_TRUE(buy->ConfirmIfCan());
    // After its one use this row is refused, and the button goes dead while it waits.
    EXPECT_FALSE(buy->ConfirmIfCan());
    EXPECT_FALSE(buy->button->IsInteractable());
}

}  // namespace
