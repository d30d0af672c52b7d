/*
 * Builds a reward row from a RankReward for three kinds of second reward and compares the row's
 * three labels: rank range, seal and artifacts.
 */
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "guild/kingdom/KdRankRewardListItem.h"
#include "guild/kingdom/KingdomFixture.h"
#include "player/records/RankReward.h"

namespace {

using KdRankRewardRow = KingdomFixture;

TEST_F(KdRankRewardRow, TheSealLeadsAndTheSecondRewardReadsAsArtifactsWhateverItPays) {
    const struct {
        const char* type;
        double value;
        /// Empty for a slot that is hidden.
        std::string second;
    } cases[] = {
        {"Diamond", 500, "유물 x 500"},
        {"Gold", 12, "유물 x 12"},
        {"Nothing", 3, ""},
    };
    const Handle<Node> parent = Scene::Get().CreateNode("Rows");
    for (const auto& test : cases) {
        SCOPED_TRACE(test.type);
        // Ranks 2 to 3 must read as one range, and a first value of 2 gives both the seal's level
        // 2 and its 20 percent bonus.
        RankReward reward;
        reward.rank = 2;
        reward.rankTo = 3;
        reward.rewardValue1 = 2;
        reward.rewardType2 = test.type;
        reward.rewardValue2 = test.value;
        const auto row = KdRankRewardListItem::Create(parent, reward);
        const auto labels = row->node().GetAllInChildren<Text>();
        // The count stays three even when the second reward is hidden, so the index of each label
        // holds in every case.
        ASSERT_EQ(labels.size(), 3u);
        EXPECT_EQ(labels[0]->PlainText(), "2~3위");
        EXPECT_EQ(labels[1]->PlainText(), "왕국의 인장 LV.2\n마을귀환 보너스 +20%");
        EXPECT_EQ(labels[2]->IsVisible() ? labels[2]->PlainText() : "", test.second);
    }
}

}  // namespace
