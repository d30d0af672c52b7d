/*
 * Drives the shared dialogs through key presses, taps and elapsed time, and checks what the player
 * would see or set off. Most callbacks append to answers, so a test can compare both which ones
 * ran and in what order. Several tests make a surplus call on purpose to show that the counters
 * behind overlay and pause do not go below zero.
 */
#include "core/ClientFixture.h"
#include "core/app/GameManager.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/NotificationPanel.h"
#include "core/ui/PressedButton.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/SelectActionPanel.h"
#include "core/ui/SimpleInfoPopup.h"
#include "engine/time/Time.h"
#include "engine/ui/InputField.h"

using testing::ElementsAre;

namespace {

class Dialogs : public ClientFixture {
protected:
    Dialogs() { GameManager::PrepareInstance(); }

    QZMsgBox::Callback Recorder(std::string name) {
        // The callback holds a pointer to the fixture, so it must not outlive the test.
        return [this, name](bool ok) { answers.push_back(name + (ok ? " ok" : " cancel")); };
    }

    std::vector<std::string> answers;
};

TEST_F(Dialogs, TheBackKeyAnswersTheFrontmostBoxAndAtLastAsksToQuit) {
    QZMsgBox::Show("Notice", std::nullopt, Recorder("notice"));
    QZMsgBox::ShowOkCancel("Question", "", Recorder("question"));
    PressBack();
    PressBack();
    // The box opened last answers first. Back means cancel where there is a choice, and ok for a
    // box that offers nothing else.
    EXPECT_THAT(answers, ElementsAre("question cancel", "notice ok"));

    // With no box left, the first press raises the quit question and the second cancels it. The
    // third raises it again, and only the tap on its button asks the engine to quit.
    PressBack();
    PressBack();
    EXPECT_FALSE(engine->IsQuitRequested());
    PressBack();
    TapText("확인");
    EXPECT_TRUE(engine->IsQuitRequested());
}

TEST_F(Dialogs, AConfirmationWantsItsWord) {
    const auto input =
        QZMsgBox::ShowInputConfirm("Sure?", "reset", Recorder("reset"))->node().GetInChildren<InputField>();
    for (const char* typed : {"", "rese", "RESET"}) {
        // Checked before each new word, so it shows that the one before was refused. "RESET" is
        // accepted, hence case does not matter.
        ASSERT_THAT(answers, testing::IsEmpty());
        input->SetText(typed);
        TapText("확인");
    }
    EXPECT_THAT(answers, ElementsAre("reset ok"));
}

TEST_F(Dialogs, TheBusyOverlayCoversPopupsUntilItsLastTaskEndsButNeverAMessageBox) {
    SelectActionPanel::Show({{"Promote", [this] { answers.push_back("promote"); }}, {"Dismiss", nullptr}});
    LoadingPanel& overlay = *LoadingPanel::Instance();
    // Nothing is running yet, so this must not count. If it did, the count would go -1, 0, 1, 0
    // and the overlay would be gone at the first tap. As it is, one task is left and the tap on
    // Promote is swallowed.
    overlay.EndProcess();
    overlay.StartProcess();
    overlay.StartProcess();
    overlay.EndProcess();
    TapText("Promote");
    GameManager::ShowNetworkRetryPopup([this] { answers.push_back("retry"); });
    TapText("재시도");
    overlay.EndProcess();
    TapText("Promote");
    EXPECT_THAT(answers, ElementsAre("retry", "promote"));
    // Choosing an action closes the whole panel, so the other choice is gone too.
    EXPECT_FALSE(Shows("Dismiss"));
}

TEST_F(Dialogs, PausesAreCountedAndASpareResumeIsForgotten) {
    // If this went to -1, two pauses and one resume would end at 0 and time would run again at the
    // first check. Counted from 0, one pause is still open there.
    GameManager::TimeResume();
    GameManager::TimePause();
    GameManager::TimePause();
    GameManager::TimeResume();
    EXPECT_EQ(Time::Scale(), 0);
    GameManager::TimeResume();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(Dialogs, TheTooltipStaysOnScreenAndGoesAfterTheRelease) {
    Build(R"(<Canvas><Include template="Prefabs/UI/SimpleInfoPopup"/></Canvas>)");
    SimpleInfoPopup& tooltip = *SimpleInfoPopup::Instance();
    tooltip.ShowTextOnly({2, 100}, "Help", 300);
    // The left edge moves from 2 to 5 to keep a margin, and the box begins 60 below the given
    // point.
    EXPECT_EQ(tooltip.box().CanvasRect().Min(), (Vec2{5, 160}));

    Tap(Vec2());
    RunSeconds(0.1);
    // Showing the tooltip again only 0.1 seconds after the tap has to cancel the hiding that the
    // tap began, so it is still there a second later.
    tooltip.ShowTextOnly({600, 1270}, "Help", 300);
    EXPECT_EQ(tooltip.box().CanvasRect().Max(), (Vec2{715, 1275}));
    RunSeconds(1);
    EXPECT_TRUE(tooltip.IsVisible());
    Tap(Vec2());
    RunSeconds(0.3);
    EXPECT_FALSE(tooltip.IsVisible());
}

TEST_F(Dialogs, AToastWaitsShowsAndIsReused) {
    Build(R"(<Node><PoolingSystem poolingItems="Prefabs/UI/NotificationPanel"/><Canvas component="UICanvas"/></Node>)");
    const auto toast = NotificationPanel::Create("Gold", {360, 640}, 1);
    // The toast was created with a delay of 1 second: at 0.9 it is hidden, at 1.9 shown, and by
    // 3.2 it is free again, so Create hands out the same object.
    RunSeconds(0.9);
    EXPECT_FALSE(Shows("Gold"));
    RunSeconds(1);
    EXPECT_TRUE(Shows("Gold"));
    RunSeconds(1.3);
    EXPECT_EQ(NotificationPanel::Create("Gem", {360, 640}), toast);
    RunSeconds(0.5);
    EXPECT_TRUE(Shows("Gem"));

    // Switching the parent off ends a showing toast for good; switching it on again does not bring
    // it back.
    toast->node().Parent()->SetActive(false);
    toast->node().Parent()->SetActive(true);
    EXPECT_FALSE(toast->IsVisible());
}

TEST_F(Dialogs, AHeldButtonRepeatsEverFasterAndOnlyAShortPressClicks) {
    const auto button = Build(R"(<Canvas><Button component="PressedButton" isRepeatable="true" width="200"/></Canvas>)")
                            ->GetInChildren<PressedButton>();
    int repeats = 0;
    int clicks = 0;
    button->ListenAlways(button->PressedEvent, [&] { ++repeats; });
    button->ListenAlways(button->ClickEvent, [&] { ++clicks; });
    const auto hold = [&](double seconds, Vec2 releasePoint = {360, 640}) {
        Press({360, 640});
        RunSeconds(seconds);
        MovePointer(releasePoint);
        Release();
        RunSeconds(1);
        // Reading the counters also sets them to zero, so each hold reports only its own events.
        // The second that runs before it lets late events come in.
        return std::pair(std::exchange(repeats, 0), std::exchange(clicks, 0));
    };

    EXPECT_EQ(hold(0.05), std::pair(0, 1));
    // The pointer is released at the origin, away from the button, so even a short press is no
    // click.
    EXPECT_EQ(hold(0.05, {}), std::pair(0, 0));
    EXPECT_EQ(hold(0.4), std::pair(2, 0));
    // At the shortest interval, two fixed steps, a further second brings 25 more.
    EXPECT_NEAR(hold(3).first - hold(2).first, 25, 1);
    button->isRepeatable = false;
    // Without repeating, a long hold still raises the pressed event once.
    EXPECT_EQ(hold(2), std::pair(1, 0));
    button->targetButton()->SetInteractable(false);
    EXPECT_EQ(hold(2), std::pair(0, 0));
}

}  // namespace
