/*
 * Puts names to the nickname popup in two ways: straight to the panel's check, and through its
 * input field and OK button as a player would. Type and Ok look the panel up in the scene on each
 * call, so a test needs no handle of its own to see the popup close.
 */
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "screens/meta/NameInputPanel.h"
#include "screens/modes/Nickname.h"
#include "support/battle/BattleFixture.h"
#include "support/core/Widgets.h"

namespace {

using testing::HasSubstr;

class NicknameTest : public OnlineBattleFixture {
protected:
    // An empty handle means that no panel is open. Type and Ok dereference the result, so they
    // need an open one.
    static Handle<NameInputPanel> Panel() {
        const auto panels = Scene::Get().FindAll<NameInputPanel>();
        return panels.empty() ? Handle<NameInputPanel>() : panels.front();
    }
    static void Type(const std::string& name) { Panel()->node().GetInChildren<InputField>()->SetText(name); }
    void Ok() {
        Named("okButton", &Panel()->node()).Get<Button>()->Click();
        RunFrames(3);
    }
};

TEST_F(NicknameTest, NamesAreThreeToSixteenWideLettersAndDigitsAndNotOnlyDigits) {
    const auto panel = NameInputPanel::Create("게임에서 사용할 이름을 입력해주세요!", "닉네임");
    // A Hangul syllable counts as two: "가" is 2 wide and too short, "가a" is 3, eight syllables
    // make 16 and nine make 18.
    const std::pair<const char*, bool> cases[] = {
        {"ab", false},  {"abc", true},  {"abcdefghijklmnop", true}, {"abcdefghijklmnopq", false},
        {"가", false},  {"가a", true},  {"가나다라마바사아", true}, {"가나다라마바사아자", false},
        {"a b", false}, {"ab!", false}, {"<b>x</b>", false},        {"12345", false},
        {"a12", true},  {"Ωмир", true}, {"ひらがな", true},
    };
    for (const auto& [name, isValid] : cases) {
        Type(name);
        std::string help;
        EXPECT_EQ(panel->CheckInputText(help), isValid) << name << ": " << help;
        EXPECT_EQ(help.empty(), isValid) << name;
    }
}

TEST_F(NicknameTest, ARefusedNameKeepsThePopupOpenAndAGoodOneRunsTheStep) {
    int entered = 0;
    Nickname::EnsureThen([&] { ++entered; });
    Type("a b");
    Ok();
    EXPECT_THAT(MessageText(), HasSubstr("특수문자나 공백은"));
    AnswerMessage(true);

    Type("Hero1");
    Ok();
    EXPECT_EQ(entered, 1);
    EXPECT_FALSE(Panel());
    EXPECT_EQ(player().userName, "Hero1");
    EXPECT_EQ(player().isUserNameInput, 1);
    // The name is stored by now, so the step runs within the call itself, without a popup.
    Nickname::EnsureThen([&] { ++entered; });
    EXPECT_EQ(entered, 2);
    EXPECT_FALSE(Panel());
}

}  // namespace
