/*
 * Runs one script over the two name popups, the hero's and the player's nickname. Each case says
 * how to open its popup, what hint a valid name gets and whether OK closes it. The script types a
 * bad name, then a good one, and watches the hint, the message and the callback.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/InputField.h"
#include "screens/heroes/heroes/HeroNameInputPanel.h"
#include "screens/meta/NameInputPanel.h"
#include "support/screens/ScreenFixture.h"

namespace {

using testing::ElementsAre;

using NameInputs = ScreenFixture;
using Accepted = std::function<void(const std::string&)>;

TEST_F(NameInputs, EachSaysItsOwnOfAValidNameAndOnlyTheHerosClosesOnOk) {
    const struct {
        const char* popup;
        // Both popups are reduced to a handle on their node, so the loop can treat them alike
        // although their classes and ways of opening differ.
        std::function<Handle<Node>(Accepted)> open;
        const char* validHint;
        bool closesOnOk;
    } cases[] = {
        {"hero", [](Accepted ok) { return Handle<Node>(&HeroNameInputPanel::Show(std::move(ok))->node()); },
         "가능한 이름입니다", true},
        {"nickname",
         [](Accepted ok) {
             const auto panel = NameInputPanel::Create("게임에서 사용할 이름을 입력해주세요!", "닉네임");
             panel->Show(std::move(ok));
             return Handle<Node>(&panel->node());
         },
         "", false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.popup);
        std::vector<std::string> accepted;
        // The callback refers to this round's list, so the popup must not outlive the round.
        const Handle<Node> panel = test.open([&](const std::string& name) { accepted.push_back(name); });
        const auto type = [&](const char* name) { panel->GetInChildren<InputField>()->SetText(name); };

        // The space makes the name invalid. The hint says so while typing, and OK repeats it as a
        // message without calling back.
        type("a b");
        EXPECT_EQ(TextOf("descriptionText", panel.Get()), "특수문자나 공백은 사용할 수 없습니다");
        Click("okButton", panel.Get());
        EXPECT_EQ(MessageText(), "특수문자나 공백은 사용할 수 없습니다");
        AnswerMessage(true);
        EXPECT_TRUE(accepted.empty());

        type("Mara");
        EXPECT_EQ(TextOf("descriptionText", panel.Get()), test.validHint);
        Click("okButton", panel.Get());
        EXPECT_THAT(accepted, ElementsAre("Mara"));
        // The handle turns empty once its node is destroyed, which is how the test sees that the
        // popup closed itself.
        EXPECT_EQ(!panel, test.closesOnOk);
        // The nickname popup stays open after OK, so it is removed by hand before the next case.
        if (panel) panel->Destroy();
    }
}

}  // namespace
