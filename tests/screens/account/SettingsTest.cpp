#include "core/ui/Localization.h"
#include "core/ui/UIOver.h"
#include "engine/ui/Text.h"
#include "player/Player.h"
#include "screens/account/ChangeLanguagePanel.h"
#include "screens/account/SettingsPanel.h"
#include "support/screens/ScreenFixture.h"

namespace {

using SettingsScreen = ScreenFixture;

/// The labels of the language buttons that are shown.
std::vector<std::string> OfferedLanguages(const Node& picker) {
    std::vector<std::string> labels;
    for (const auto& child : picker.Find("Window")->Children()) {
        if (child->name == "buttons" && child->IsActive()) labels.push_back(child->GetInChildren<Text>()->PlainText());
    }
    return labels;
}

TEST_F(SettingsScreen, TheLanguagePickerOffersWhatItHasButtonsForUnderTheirOwnNames) {
    Localization::SetSupportInfo({"ko", "en", "ja", "de", "fr"}, "");
    Node& five = ChangeLanguagePanel::Show()->node();
    EXPECT_EQ(OfferedLanguages(five), (std::vector<std::string>{"한국어", "English", "日本語", "Deutsch"}));
    EXPECT_EQ(Localization::localCode(), "ko");
    EXPECT_FALSE(five.Find("buttons")->Get<Button>()->IsInteractable());
    five.Destroy();

    Localization::SetSupportInfo({"ko", "en", "ja"}, "");
    Node& three = ChangeLanguagePanel::Show()->node();
    EXPECT_EQ(OfferedLanguages(three).size(), 3u);
}

TEST_F(SettingsScreen, ResetAsksTwiceOnlyFromTheHundredthStage) {
    for (const auto& [stage, question] :
         {std::pair{99, "100스테이지 완료 후 사용할 수 있습니다"}, std::pair{100, "결제내역을 포함한"}}) {
        Player::main().topClearStage = stage;
        SettingsPanel::Instance()->Show(UIOver::Instance()->popupContainer);
        Click("resetButton");
        EXPECT_THAT(MessageText(), testing::HasSubstr(question)) << stage;
        AnswerMessage(false);
        SettingsPanel::Instance()->Hide();
    }
}

}  // namespace
