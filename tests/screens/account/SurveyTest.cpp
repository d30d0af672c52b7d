/*
 * Checks when the survey opens and what text it would send. Opening depends on the expedition
 * count and on a key in the player's rewarded list; the answer text is built from the toggles that
 * are on and the free text field. Time is run for a moment after a change so that the send button
 * can follow it.
 */
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "player/Player.h"
#include "screens/account/NextUpdateQuestion.h"
#include "support/screens/ScreenFixture.h"

namespace {

using Survey = ScreenFixture;

// Searches depth first and returns the first match, or null if there is none. A toggle must have a
// Text beneath it, since its label is read at once.
Handle<Toggle> ToggleLabelled(const Node& within, const std::string& label) {
    for (const auto& child : within.Children()) {
        const auto toggle = child->Get<Toggle>();
        if (toggle && child->GetInChildren<Text>()->PlainText() == label) return toggle;
        if (const auto found = ToggleLabelled(*child, label)) return found;
    }
    return nullptr;
}

TEST_F(Survey, ItOpensFromTheFourthExpeditionUntilItIsDone) {
    Player& player = Player::main();
    // Three expeditions are too few and four are enough, but with "Question2" in the list even
    // nine open nothing.
    for (const auto& [expeditions, isDone, opens] :
         {std::tuple{3, false, false}, std::tuple{4, false, true}, std::tuple{9, true, false}}) {
        player.fellowshipCount = expeditions;
        player.notiRewardedKeys = isDone ? std::vector<std::string>{"Question2"} : std::vector<std::string>{};
        NextUpdateQuestion::CheckShow();
        EXPECT_EQ(NextUpdateQuestion::IsInstanced(), opens) << expeditions;
        if (opens) NextUpdateQuestion::Instance()->Hide();
    }
    EXPECT_EQ(player.notiRewardedKeys, std::vector<std::string>{"Question2"});
}

TEST_F(Survey, AnswersAreSentInTheTemplatesOrderAfterWhichComesTheFreeText) {
    Player::main().fellowshipCount = 4;
    NextUpdateQuestion::CheckShow();
    const auto survey = NextUpdateQuestion::Instance();
    RunSeconds(0.1);
    EXPECT_FALSE(Find("sendButton")->Get<Button>()->IsInteractable());
    Find("etcText")->Get<InputField>()->SetText("x");
    RunSeconds(0.1);
    EXPECT_TRUE(Find("sendButton")->Get<Button>()->IsInteractable());

    // Switched on in the reverse of the expected order, so the answer text cannot simply follow
    // the order of the taps.
    for (const char* label : {"보상이 부족해요", "새로운 던전"}) ToggleLabelled(survey->node(), label)->SetOn(true);
    EXPECT_EQ(survey->AnswerText(), "A:새로운 던전&\nA:보상이 부족해요&\nETC:x&\n");
}

}  // namespace
