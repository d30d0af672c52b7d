/*
 * Drives three account panels through their nodes and checks how they judge typed text. Pure
 * helpers group a key for display and strip blanks on reading it back, while the loading and
 * recommender panels are filled in through their input fields and judged by the state of okButton
 * or by the message that follows.
 */
#include "engine/ui/InputField.h"
#include "player/Player.h"
#include "screens/account/LoadAccountPanel.h"
#include "screens/account/RecommenderInputPanel.h"
#include "screens/account/SaveAccountPanel.h"
#include "support/screens/ScreenFixture.h"

namespace {

using AccountPanels = ScreenFixture;

TEST(AccountKeyText, KeysAreShownInFoursAndReadWithoutBlanks) {
    EXPECT_EQ(SaveAccountPanel::Grouped("ABCDEFGHJK"), "ABCD EFGH JK");
    EXPECT_EQ(SaveAccountPanel::Grouped("ABCD"), "ABCD");
    EXPECT_EQ(SaveAccountPanel::Grouped(""), "");
    // Leading, inner and trailing blanks go, the tab included, but the letter case stays as typed.
    EXPECT_EQ(LoadAccountPanel::KeyOf(" abcd efgh\tjk "), "abcdefghjk");
}

TEST_F(AccountPanels, LoadingWaitsForANameThreeUnitsWideAndAKey) {
    Node& panel = LoadAccountPanel::Show()->node();
    const auto enter = [&](const std::string& name, const std::string& key) {
        Find("userNameInputField", &panel)->Get<InputField>()->SetText(name);
        Find("keyInputField", &panel)->Get<InputField>()->SetText(key);
        return Find("okButton", &panel)->Get<Button>()->IsInteractable();
    };
    EXPECT_FALSE(enter("ab", "KEY"));
    EXPECT_FALSE(enter("abc", ""));
    EXPECT_TRUE(enter("abc", "KEY"));
    // Two Hangul syllables pass where the two letters of "ab" fail, so the width is not a count of
    // characters.
    EXPECT_TRUE(enter("가나", "KEY"));
}

TEST_F(AccountPanels, ARecommenderIsRefusedWithoutAskingTheServer) {
    Player::main().userName = "Maximus";
    for (const auto& [typed, message] :
         {std::pair{"", "추천인을 입력해주세요."}, std::pair{"a b", "특수문자나 공백은 사용할 수 없습니다"},
          std::pair{"Maximus", "본인을 추천인으로 입력할 수 없습니다"}}) {
        Node& panel = RecommenderInputPanel::Show()->node();
        Find("userNameInputField", &panel)->Get<InputField>()->SetText(typed);
        Click("okButton", &panel);
        EXPECT_EQ(MessageText(), message) << typed;
        AnswerMessage(true);
        panel.Destroy();
    }
    // No refused entry may leave a recommender behind.
    EXPECT_EQ(Player::main().recommender, 0);
}

}  // namespace
