/*
 * Fills the player card and the reward rows from records made by hand, then reads back the texts,
 * sprites and active flags of their child nodes. A test's card is one object that UpdateUI fills
 * again and again, so whatever one kind of record switches on, the next has to switch off. Reward
 * rows are created anew for each case.
 */
#include "core/app/ResourceManager.h"
#include "core/ui/UIOver.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Treasure.h"
#include "player/records/Rank.h"
#include "player/records/RankReward.h"
#include "screens/modes/PvpPlayerPanel.h"
#include "screens/modes/PvpRewardItem.h"
#include "support/screens/ScreenFixture.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using Type = RankInfo::Type;

class PvpCards : public ScreenFixture {
protected:
    PvpCards() : card(Open("PvpPlayerPanel")->Get<PvpPlayerPanel>()) {}

    // Joins the two texts with a bar. A hidden rankText counts as empty, so text left in it by an
    // earlier fill can't satisfy a check.
    std::string Show(const Rank& rank, bool showRate = false) {
        card->UpdateUI(rank, showRate);
        const bool hasRank = card->node().Find("rankText")->IsActive();
        return (hasRank ? TextOf("rankText", &card->node()) : "") + "|" + TextOf("descriptionText", &card->node());
    }

    Handle<PvpPlayerPanel> card;
};

TEST_F(PvpCards, TheCardShowsTheRecordOfItsKind) {
    Rank rank;
    rank.type = Type::Master;
    rank.rank = 7;
    EXPECT_THAT(Show(rank, true), HasSubstr("전적 없음")) << "no fight yet, whatever the rank";
    EXPECT_EQ(card->node().Find("rankBadge")->Get<Image>()->GetSprite(), ResourceManager::GetRankBadge(0));

    rank.battle = 3;
    rank.rankRate = 0.123f;
    // The percentage is rounded up: a rate of 0.123 is 12.3% and reads 13%.
    EXPECT_THAT(Show(rank, true), HasSubstr("현재순위 7위(13%)"));
    EXPECT_THAT(Show(rank, false), Not(HasSubstr("%)")));
    rank.rankRate = 0;
    // A rate of zero shows no percentage, even when one is asked for.
    EXPECT_THAT(Show(rank, true), Not(HasSubstr("%)")));

    rank.type = Type::Sky;
    rank.floor = 1;
    EXPECT_THAT(Show(rank), HasSubstr("[1층 입장 제한]\n없음"));

    rank.type = Type::Kingdom;
    rank.SetBattleBonus(-0.25f);
    EXPECT_THAT(Show(rank), HasSubstr("보너스 : -25%"));
    // The record still holds rank 7, so it is the kind that hides the rank.
    EXPECT_FALSE(card->node().Find("rankText")->IsActive());
}

TEST_F(PvpCards, AKingdomEntryShowsItsGuildsMarkInPlaceOfTheBadges) {
    Rank rank;
    rank.type = Type::Kingdom;
    rank.guildCode = "N_12";
    rank.guildLevel = 4;
    card->UpdateUI(rank, false);
    const Handle<Node> mark = card->node().Find("guildMark");
    ASSERT_TRUE(mark);
    EXPECT_TRUE(mark->IsActive());
    const Sprite symbol = mark->Find("mark")->Get<Image>()->GetSprite();
    // Checked before the comparison, since two missing sprites could pass as equal.
    EXPECT_TRUE(symbol);
    EXPECT_EQ(symbol, ResourceManager::guildMarks.FindSprite("N_12"));
    EXPECT_EQ(mark->Find("star")->Get<Image>()->GetSprite(), ResourceManager::GetGuildMarkResource(4).star);
    EXPECT_FALSE(card->node().Find("rankBadge")->IsActive());

    // The guild's code and level stay set, so the change of type alone has to hide the mark and
    // bring the badge back.
    rank.type = Type::Master;
    card->UpdateUI(rank, false);
    EXPECT_FALSE(mark->IsActive());
    EXPECT_TRUE(card->node().Find("rankBadge")->IsActive());
}

TEST_F(PvpCards, ANameIsShownAsItWasTyped) {
    Rank rank;
    rank.userName = "<color=red>Boss</color>";
    rank.guildName = "<b>Guild</b>";
    card->UpdateUI(rank, false);
    // If the tags were taken as markup, they would be gone from the plain text.
    EXPECT_EQ(card->node().Find("userNameText")->Get<Text>()->PlainText(), rank.userName);
    EXPECT_EQ(card->node().Find("guildNameText")->Get<Text>()->PlainText(), rank.guildName);
}

TEST_F(PvpCards, ARewardRowNamesItsPositionsAndHidesWhatItCannotPay) {
    const Handle<Node> parent = Scene::Get().CreateNode("Rows", UIOver::Instance()->popupContainer);
    // Gives "positions|reward", with nothing after the bar when the reward's label is hidden.
    const auto row = [&](bool isRate, float from, float to, const char* kind) {
        RankReward reward;
        reward.isRate = isRate;
        reward.rank = from;
        reward.rankTo = to;
        reward.rewardType1 = kind;
        reward.rewardValue1 = 100;
        const auto item = PvpRewardItem::Create(parent, reward);
        const Handle<Node> label = item->node().Find("rewardText");
        return TextOf("rankText", &item->node()) + "|" + (label->IsActive() ? TextOf("rewardText", &item->node()) : "");
    };
    // A reward is named by its own title.
    const std::string diamonds = RankReward::GetTreasure("Diamond", 100)->GetTitle();
    // A rate row names just its upper end, 0.05 as 5%. A row of positions names one number when
    // both ends are equal, and otherwise the range.
    EXPECT_EQ(row(true, 0, 0.05f, "Diamond"), "상위 5%|" + diamonds);
    EXPECT_EQ(row(false, 1, 1, "Diamond"), "1위|" + diamonds);
    EXPECT_EQ(row(false, 4, 10, "Nothing"), "4~10위|");
}

}  // namespace
