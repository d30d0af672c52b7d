/*
 * Checks the settings screen and the two panels beside it: which languages are offered, when a
 * reset may be asked for, and what the player gets when a link or a share finds no application.
 * The link and share cases end in a message box whose input field holds the text to copy, so the
 * tests read that field instead of an opened page. Each round hides the settings panel again so
 * that the next one starts from a fresh Show.
 */
#include "core/app/GameManager.h"
#include "core/app/Settings.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/UIOver.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "player/Player.h"
#include "player/records/BuildInfo.h"
#include "screens/account/ChangeLanguagePanel.h"
#include "screens/account/RecommenderInputPanel.h"
#include "screens/account/SettingsPanel.h"
#include "support/screens/ScreenFixture.h"

namespace {

using SettingsScreen = ScreenFixture;

/// A device where no application takes a shared text.
struct NoShareSheet : ShareSheet {
    bool ShareText(const std::string&) override { return false; }
};

/// The labels of the language buttons that are shown.
std::vector<std::string> OfferedLanguages(const Node& picker) {
    // Only direct children of Window are looked at, and hidden buttons are passed over because the
    // picker may hold more buttons than it offers.
    std::vector<std::string> labels;
    for (const auto& child : picker.Find("Window")->Children()) {
        if (child->name == "buttons" && child->IsActive()) labels.push_back(child->GetInChildren<Text>()->PlainText());
    }
    return labels;
}

TEST_F(SettingsScreen, TheLanguagePickerOffersWhatItHasButtonsForUnderTheirOwnNames) {
    Localization::SetSupportInfo({"ko", "en", "ja", "de", "fr"}, "");
    Node& five = ChangeLanguagePanel::Show()->node();
    // Five codes are supported but four labels appear: "fr" has no button and is dropped. The tick
    // marks the current language, whose button cannot be pressed.
    EXPECT_EQ(OfferedLanguages(five), (std::vector<std::string>{"한국어  ✓", "English", "日本語", "Deutsch"}));
    EXPECT_EQ(Localization::localCode(), "ko");
    EXPECT_FALSE(five.Find("buttons")->Get<Button>()->IsInteractable());
    five.Destroy();

    Localization::SetSupportInfo({"ko", "en", "ja"}, "");
    Node& three = ChangeLanguagePanel::Show()->node();
    EXPECT_EQ(OfferedLanguages(three).size(), 3u);
}

TEST_F(SettingsScreen, ResetAsksTwiceOnlyFromTheHundredthStage) {
    // At 99 the message is a refusal; at 100 it is the question about losing the purchase history
    // too. Answering false keeps the second round from resetting anything.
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

TEST_F(SettingsScreen, ALinkThatNothingOpensIsShownForCopying) {
    const Settings& settings = Settings::Get();
    // The expected store address is the configured page with the package name appended.
    const std::string store = settings.storePageUrl + GameManager::Instance()->buildInfo->packageName;
    Player::main().isUserNameInput = 1;
    const struct {
        const char* button;
        bool isAsked;
        std::string shown;
    } cases[] = {
        {"facebookButton", false, settings.officialPageUrl},
        {"reportButton", false, settings.supportEmail},
        {"reviewButton", true, store},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.button);
        SettingsPanel::Instance()->Show(UIOver::Instance()->popupContainer);
        Click(test.button);
        // The review button asks first, so the box with the address appears only after a yes.
        if (test.isAsked) AnswerMessage(true);
        EXPECT_EQ(MessageText(), "이 기기에서는 링크를 열 수 없습니다. 아래의 주소를 복사해서 사용해 주세요.");
        const auto boxes = Scene::Get().FindAll<QZMsgBox>();
        EXPECT_EQ(Named("inputField", &boxes.back()->node()).Get<InputField>()->GetText(), test.shown);
        EXPECT_TRUE(boxes.back()->node().Find("okButton")->Get<Button>()->IsInteractable());
        AnswerMessage(true);
        SettingsPanel::Instance()->Hide();
    }
    // An attempt is recorded even if nothing opens, which gives one entry for each of the three
    // buttons.
    EXPECT_EQ(Platform::Get().links.openedLinks().size(), std::size(cases));

    platform.shareSheet = std::make_unique<NoShareSheet>();
    RecommenderInputPanel::Show();
    Click("ShareButton");
    // Sharing is tried after this answer; NoShareSheet then refuses the text, and the box must
    // hold it with the store address inside.
    AnswerMessage(true);
    const auto boxes = Scene::Get().FindAll<QZMsgBox>();
    ASSERT_FALSE(boxes.empty());
    EXPECT_THAT(Named("inputField", &boxes.back()->node()).Get<InputField>()->GetText(),
                testing::HasSubstr(settings.androidStoreUrl));
}

}  // namespace
