/*
 * Exercises the debug panel in two ways. The DebugRules tests call its static functions directly
 * on a player and check the parsing, the stage jump, the resets, the money cheat and the drop
 * simulation. The DebugControls tests open the panel in a scene, type into its fields, press its
 * buttons and then look at the player, the field or the time scale. Debug mode, the attendance
 * switch and the time scale are global, so that fixture puts them back after each test.
 */
#include <cmath>

#include "battle/units/CreatureSprite.h"
#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/ui/LogConsole.h"
#include "core/ui/UICanvas.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "model/Equip.h"
#include "model/EquipBase.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "player/records/Account.h"
#include "player/stage/Stage.h"
#include "screens/debug/DebugPanel.h"
#include "screens/heroes/equipment/EquipCard.h"
#include "screens/meta/quests/AttendenceList.h"
#include "support/screens/ScreenFixture.h"

namespace {

using DebugRules = GameFixture;

// Opens the panel with debug mode already on, since a panel opened without it stays inactive, then
// runs frames to let it settle before a test touches it.
class DebugControls : public ScreenFixture {
protected:
    DebugControls() {
        GameManager::SetDebug(true);
        panel = Open("DebugPanel");
        RunFrames();
    }
    // These three outlive the scene; left as they are, a stopped clock or an open debug mode would
    // reach the next test.
    ~DebugControls() override {
        GameManager::SetDebug(false);
        AttendenceAlarm::isDebugMode = false;
        Time::SetScale(1);
    }

    static void Type(std::string_view field, const std::string& text) { Find(field)->Get<InputField>()->SetText(text); }
    // Mimics a keyboard: the key event is posted in each case, the text event only if some element
    // has the focus. Frames must run afterwards for the events to be handled.
    void PressSpace() {
        Input::Get().Post({.kind = InputEvent::Kind::Key, .key = InputEvent::Key::Space});
        if (UiSystem::Get().Focused()) Input::Get().Post({.kind = InputEvent::Kind::Text, .text = " "});
        RunFrames();
    }
    bool ShowsControls() const { return panel->Find("DebugControls")->IsActive(); }

    Handle<Node> panel;
};

TEST_F(DebugRules, FieldsAreReadAsNumbersOrAsZero) {
    struct Case {
        const char* text;
        int whole;
        float number;
        double amount;
    };
    // A text counts only if all of it is a number, blanks around it aside; "3x" gives 0, not 3.
    // Whole numbers and amounts refuse fractions and exponents, so "1.5" and "1e3" are zero for
    // both but not for ReadNumber. Eleven nines overflow an int and give 0 there, yet fit an
    // amount; twenty nines are too many even for that. "nan" and "inf" are zero so that neither
    // gets into a calculation.
    const Case cases[] = {
        {"12", 12, 12, 12},
        {" 7 ", 7, 7, 7},
        {"+3", 3, 3, 3},
        {"-4", -4, -4, -4},
        {"", 0, 0, 0},
        {"1.5", 0, 1.5, 0},
        {"abc", 0, 0, 0},
        {"3x", 0, 0, 0},
        {"99999999999", 0, 1e11f, 99999999999},
        {"99999999999999999999", 0, 1e20f, 0},
        {"nan", 0, 0, 0},
        {"inf", 0, 0, 0},
        {"1e3", 0, 1000, 0},
        {"٣", 0, 0, 0},
    };
    for (const Case& test : cases) {
        EXPECT_EQ(DebugPanel::ReadWhole(test.text), test.whole) << test.text;
        EXPECT_EQ(DebugPanel::ReadNumber(test.text), test.number) << test.text;
        EXPECT_EQ(DebugPanel::ReadAmount(test.text), test.amount) << test.text;
    }
}

TEST_F(DebugRules, AStageJumpStartsAtOneWithoutALevelAndFillsTheStageWithOneMonster) {
    struct Case {
        const char* level;
        const char* monster;
        int expectedLevel;
        const char* onlyMonster;
    };
    // Empty, "0" and "x" all lead to level 1. A monster number is padded to two digits, so "7"
    // becomes M07, while "123" keeps its three. An empty or negative number names no monster.
    const Case cases[] = {
        {"", "", 1, nullptr},    {"0", "12", 1, "M12"},     {"250", "7", 250, "M07"},
        {"x", "-1", 1, nullptr}, {"60", "123", 60, "M123"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.level);
        const auto stage = DebugPanel::MakeJumpStage(player(), test.level, test.monster);
        EXPECT_EQ(stage->level, test.expectedLevel);
        if (test.onlyMonster) {
            EXPECT_EQ(stage->servantCodes, std::vector<std::string>{test.onlyMonster});
            EXPECT_EQ(stage->bossCodes, std::vector<std::string>{test.onlyMonster});
        } else {
            // Without a monster the jump keeps the servants which the player's own stage of that
            // level has.
            EXPECT_EQ(stage->servantCodes, player().GetStage(test.expectedLevel)->servantCodes);
        }
    }
}

TEST_F(DebugRules, TheEventResetStartsOverAndRefillsTheCountersOfCompleteRows) {
    const auto monsterGold = UpgradeBase::Require("MonsterGold1");
    // At its top level this row counts as complete, so its counter is expected to return to
    // maxLevel instead of 0.
    player().SetUpgradeValue("MonsterGold1", monsterGold->maxLevel);
    player().SetUpgradeValue("ReturnBonus", 1);
    player().SetUpgradeValue("EventKingdomRank2", 1);
    // Event levels are to be cleared under either spelling, whereas ReturnBonus has to keep its
    // level 1.
    player().SetUpgradeValue("kingdomrank3", 1);
    player().eventUserEventQuestList = {
        {"EventNewUser.HeroEnhance.000", 5}, {"EventNewUser.MonsterGold.001", 3}, {"EventNewUser.ReturnBonus.002", 4}};
    player().eventGottenEventRewardList = {"EventNewUser.HeroEnhance.000"};
    player().eventAdventureExprience = player().eventComeBackDaily = player().eventNewUserDaily = 7;
    std::vector<std::pair<std::string, int>> heard;
    // The subscription must stay alive through the reset, as it collects the notices. Exactly one
    // is expected, with an empty key and a count of 0, and not one for each row.
    const Subscription listening = Player::UpdatedNoticePanelEvent.Subscribe(
        [&](const std::string& key, int count) { heard.emplace_back(key, count); });

    DebugPanel::ResetEvents(player());
    EXPECT_EQ(player().eventUserEventQuestList.at("EventNewUser.HeroEnhance.000"), 0);
    EXPECT_EQ(player().eventUserEventQuestList.at("EventNewUser.MonsterGold.001"), monsterGold->maxLevel);
    EXPECT_EQ(player().eventUserEventQuestList.at("EventNewUser.ReturnBonus.002"), 0) << "its row is not complete";
    EXPECT_TRUE(player().eventGottenEventRewardList.empty());
    EXPECT_EQ(player().eventAdventureExprience + player().eventComeBackDaily + player().eventNewUserDaily, 0);
    EXPECT_EQ(UpgradeBase::Require("EventKingdomRank2")->currentLevel(), 0);
    EXPECT_EQ(UpgradeBase::Require("kingdomrank3")->currentLevel(), 0);
    EXPECT_EQ(UpgradeBase::Require("ReturnBonus")->currentLevel(), 1);
    EXPECT_EQ(heard, (std::vector<std::pair<std::string, int>>{{"", 0}}));
}

TEST_F(DebugRules, TheMoneyCheatMultipliesGoldAndFillsEveryCurrencyAndMaterial) {
    // Adding the difference brings gold to exactly 10 whatever the player started with, which
    // makes the later figure exact.
    player().AddJewel(10 - player().GetJewel(Jewel::Type::Gold), Jewel::Type::Gold, "", "");
    const double diamonds = player().GetJewel(Jewel::Type::Diamond);
    // One piece in advance shows that the cheat adds 100 to the stock, giving 101, and does not
    // set it to 100.
    player().AddMaterial("07_G4", 1, "");

    DebugPanel::ShowMeTheMoney(player());
    EXPECT_EQ(player().GetJewel(Jewel::Type::Gold), 10'010);
    EXPECT_EQ(player().GetJewel(Jewel::Type::Diamond), diamonds + 9000);
    for (const Jewel::Type type : {Jewel::Type::HeroBook, Jewel::Type::SkyStone, Jewel::Type::AccStone}) {
        EXPECT_GE(player().GetJewel(type), 9000);
    }
    // World coins are left out of the cheat.
    EXPECT_EQ(player().GetJewel(Jewel::Type::WorldCoin), 0);
    EXPECT_EQ(player().GetMaterial("01_G3"), 100);
    EXPECT_EQ(player().GetMaterial("07_G4"), 101);
    EXPECT_EQ(player().GetMaterial("15_G5"), 100);
    // The neighbours just outside the filled range stay empty: a grade above 5, a kind above 15
    // and a grade below 3.
    EXPECT_EQ(player().GetMaterial("15_G6") + player().GetMaterial("16_G3") + player().GetMaterial("01_G2"), 0);
}

TEST_F(DebugRules, TheSimulationCountsEveryRollOfEachTopStageAndFind) {
    std::vector<std::string> lines;
    DebugPanel::Simulate({.count = 1}, [&](const std::string& line) { lines.push_back(line); });
    const std::string rule(39, '=');
    // Seven lines of header, then three top stages of two lines and five finds with 13 lines each:
    // 7 + 3 * 67 = 208. It is an assertion because the code below indexes into the lines.
    ASSERT_EQ(lines.size(), 7 + 3 * (2 + 5 * 13));
    EXPECT_EQ(std::vector(lines.begin(), lines.begin() + 9),
              (std::vector<std::string>{rule, rule, "Count:1", "LimitStage:2000", "QzPow:0.98", "LegendSeed:3e-05",
                                        "LegendQZSeed:0.1", rule, "SimulStage:1000"}));
    // Each find has a rule and a heading, three material counts, a heading, five equipment counts and two rules.
    for (const auto& [top, block] : {std::pair{1000, 9}, std::pair{3000, 9 + 2 * (2 + 5 * 13)}}) {
        SCOPED_TRACE(top);
        EXPECT_EQ(lines[block - 1], "SimulStage:" + std::to_string(top));
        for (int find = 0; find < 5; ++find) {
            const size_t at = block + find * 13;
            EXPECT_EQ(lines[at + 1], "------------------MAT------------------");
            int materials = 0;
            for (size_t line = at + 2; line < at + 5; ++line) materials += std::stoi(lines[line]);
            // The counts are summed because the rolls are random but their number is not: 300 for
            // stage 1000 and 900 for stage 3000.
            EXPECT_EQ(materials, 3 * top / 10) << "every material roll gives grade 3 to 5";
            EXPECT_EQ(lines[at + 5], "------------------Equip------------------");
            int equipment = 0;
            for (size_t line = at + 6; line < at + 11; ++line) equipment += std::stoi(lines[line]);
            // Equipment can only be bounded: for stage 1000 between 20 and 100 pieces.
            EXPECT_LE(equipment, top / 10);
            EXPECT_GE(equipment, top / 50) << "a stage of every fifty always drops";
        }
    }
}

TEST_F(DebugControls, ItIsThereOnlyInDebugMode) {
    EXPECT_TRUE(panel->IsActive());
    GameManager::SetDebug(false);
    // Debug mode is read when a panel opens, so a second one is opened here after the switch.
    EXPECT_FALSE(Open("DebugPanel")->IsActive());
}

TEST_F(DebugControls, SpaceHidesItAndStopsTimeUnlessAFieldTakesItAsText) {
    // With the focus in a field, the blank belongs to the text: it is appended to the "0" there,
    // and neither the controls nor the clock react.
    Find("timeField")->Get<InputField>()->Focus();
    PressSpace();
    EXPECT_TRUE(ShowsControls());
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(Find("timeField")->Get<InputField>()->GetText(), "0 ");

    // Once the focus is gone, the same key hides the controls together with the switch and stops
    // time; pressing it again undoes both.
    UiSystem::Get().SetFocus(nullptr);
    PressSpace();
    EXPECT_FALSE(ShowsControls() || panel->Find("DebugSwitch")->IsActive());
    EXPECT_EQ(Time::Scale(), 0);
    PressSpace();
    EXPECT_TRUE(ShowsControls() && panel->Find("DebugSwitch")->IsActive());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(DebugControls, TheSpeedIsTheTypedNumberAndAnEmptyFieldStopsTheGame) {
    // The scale is held between 0 and 100: "-3" stops the game and "1e9" gives 100. An empty field
    // reads as zero and stops it as well.
    for (const auto& [typed, scale] : {std::pair{"2.5", 2.5f}, std::pair{"", 0.f}, std::pair{"-3", 0.f},
                                       std::pair{"1e9", 100.f}, std::pair{"1", 1.f}}) {
        Type("speedField", typed);
        Click("SpeedButton");
        EXPECT_EQ(Time::Scale(), scale) << typed;
    }
    Type("speedField", "");
    Click("SpeedButton");
    // Here time already stands still while the controls are visible. Space then restarts time and
    // leaves them visible, so its effect follows the clock and not what is shown.
    PressSpace();
    EXPECT_EQ(Time::Scale(), 1) << "Space lets a game stopped by its speed run again";
    EXPECT_TRUE(ShowsControls());
}

TEST_F(DebugControls, TheAttendanceSwitchFlipsAndSaysSo) {
    EXPECT_EQ(TextOf("AttendanceButton"), "AttendanceOff");
    Click("AttendanceButton");
    EXPECT_TRUE(AttendenceAlarm::isDebugMode);
    EXPECT_EQ(TextOf("AttendanceButton"), "AttendanceOn");
    Click("AttendanceButton");
    EXPECT_FALSE(AttendenceAlarm::isDebugMode);
    EXPECT_EQ(TextOf("AttendanceButton"), "AttendanceOff");
}

TEST_F(DebugControls, TurningDebugModeOffKeepsOnlyTheSwitch) {
    Click("debugToggle");
    EXPECT_FALSE(GameManager::isDebug());
    EXPECT_FALSE(ShowsControls());
    // The switch has to survive, because it is what turns debug mode on again.
    EXPECT_TRUE(panel->Find("DebugSwitch")->IsActive());
    Click("debugToggle");
    EXPECT_TRUE(GameManager::isDebug() && ShowsControls());
}

TEST_F(DebugControls, TheClockMovesByTheTypedHoursAndTheTickByTheTypedMinutes) {
    const DateTime before = player().previousDateTime;
    // Both buttons read the same field. TimeButton takes it as minutes and moves the player's last
    // time back, AddHourButton takes it as hours for the server clock.
    Type("timeField", "10");
    Click("TimeButton");
    EXPECT_EQ(player().previousDateTime, before - std::chrono::minutes(10));
    Type("timeField", "3");
    Click("AddHourButton");
    EXPECT_EQ(player().debugServerHours, 3);
}

TEST_F(DebugControls, SetAllTakesAnAmountBeyondTheRangeOfAWholeNumber) {
    Type("moneyField", "99999999999");
    Click("MoneyButton");
    EXPECT_EQ(player().diamond, 99999999999);
    // Diamonds take the amount unchanged, but a material count is an int, so the same amount is
    // capped at the largest int instead of wrapping round.
    EXPECT_EQ(player().GetMaterial("01_G3"), std::numeric_limits<int>::max());
}

TEST_F(DebugControls, ItLiesUnderWhatTheScreenShowsOverTheField) {
    // The cover fills the canvas and blocks touches. If the debug controls lay above it, the hit
    // test at their centre would find them and not the cover.
    AddResource("Probe/Cover.xml", R"(<Panel name="Cover" blocks="true" anchor="fill"/>)");
    Scene::Get().Instantiate("Probe/Cover", &UICanvas::Instance()->node());
    // Past the world's fade-in.
    RunSeconds(2);
    const Vec2 controls = Find("DebugControls")->Get<Box>()->CanvasRect().Center();
    const Handle<Node> hit = Canvas::HitTest(controls);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->name, "Cover");
}

TEST_F(DebugControls, ADeveloperWhoSwitchedDebugModeOffKeepsTheSwitchInTheNextWorld) {
    // The account's debug flag is what lets the panel appear with debug mode off; with the flag at
    // 0 the next panel stays inactive.
    AccountManager::Instance()->account->debug = 1;
    Click("debugToggle");
    const Handle<Node> next = Open("DebugPanel");
    RunFrames();
    EXPECT_TRUE(next->IsActive());
    EXPECT_TRUE(next->Find("DebugSwitch")->IsActive());
    EXPECT_FALSE(next->Find("DebugControls")->IsActive());
    EXPECT_FALSE(next->Find("debugToggle")->Get<Toggle>()->IsOn());

    AccountManager::Instance()->account->debug = 0;
    EXPECT_FALSE(Open("DebugPanel")->IsActive()) << "not for a player";
}

TEST_F(DebugControls, ACancelledResetChangesNothing) {
    Click("NewButton");
    EXPECT_EQ(MessageText(), "Reset All Data?");
    // The address is kept as well as the hero count, so a player object replaced by a fresh one
    // would be noticed too.
    const Player* before = &player();
    const size_t heroes = player().heroes.size();
    AnswerMessage(false);
    // Gives a reset that was started by mistake time to show itself.
    RunSeconds(1);
    EXPECT_FALSE(IsAsking());
    EXPECT_EQ(&player(), before);
    EXPECT_EQ(player().heroes.size(), heroes);
    EXPECT_EQ(Time::Scale(), 1) << "a reset would have stopped the game";
}

TEST_F(DebugControls, AClaimedRewardIsGivenBackByItsCode) {
    player().eventGottenEventRewardList = {"EventComeBack.000.000", "EventNewUser.HeroEnhance.000"};
    Type("eventNameField", "EventNewUser.HeroEnhance.000");
    Click("ResetGottonRewardButton");
    // The second press finds the code already gone and must not remove the other entry.
    Click("ResetGottonRewardButton");
    EXPECT_EQ(player().eventGottenEventRewardList, std::vector<std::string>{"EventComeBack.000.000"});
}

TEST_F(DebugControls, KillingTheEnemiesAlsoReadiesEverySkill) {
    GiveHero("Wizard");
    // A cooldown above zero, like the check for living enemies below, makes sure that the zeros at
    // the end are the button's work.
    for (const auto& hero : player().heroes) hero->remainCoolTime = 5;
    ASSERT_GT(field().GetAllLiveEnemyCount(), 0);
    Click("StageUpButton");
    EXPECT_EQ(field().GetAllLiveEnemyCount(), 0);
    for (const auto& hero : player().heroes) EXPECT_EQ(hero->remainCoolTime, 0);
}

TEST_F(DebugControls, TheSaveButtonStartsANewWeekdayDungeonDay) {
    // Values of a day already in use: after saving, the tries are back at -1 and the rewards are
    // empty.
    player().weekDungeonTry = 2;
    player().weekDungeonRewards = {DayOfWeek::Monday};
    Click("SaveButton");
    RunSeconds(1);
    EXPECT_EQ(player().weekDungeonTry, -1);
    EXPECT_TRUE(player().weekDungeonRewards.empty());
    EXPECT_FALSE(Find("BottomPanel")->Find("dungeonDimButton")->IsActive());
}

TEST_F(DebugControls, ACardPreviewShowsARandomItemOfTheGrade) {
    Click("CardButton5");
    const auto cards = Scene::Get().FindAll<EquipCard>();
    ASSERT_EQ(cards.size(), 1u);
    // The item is drawn at random, so only what holds for each possible draw is checked: the grade
    // from the button's number, the hidden level of 1000, and that it is no pet.
    EXPECT_EQ(cards[0]->equip->equipBase()->grade, 5);
    EXPECT_EQ(cards[0]->equip->hiddenLv, 1000);
    EXPECT_NE(cards[0]->equip->equipBase()->type, EquipBase::Type::Pet);
}

TEST_F(DebugControls, TheLogConsoleShowsWhatIsLoggedAfterItOpens) {
    Log::Info("before");
    Click("logOnToggle");
    // The tag has to appear as plain characters and not colour the text.
    Log::Info("after <color=red>");
    // Of an entry with several lines the console keeps the first and marks the cut with an
    // ellipsis.
    Log::Info("first line\nsecond line");
    std::string longLine = "x";
    // Each syllable takes three bytes in UTF-8, so the line has 301 bytes and is well over the
    // limit. A cut inside a syllable would leave broken text.
    for (int syllable = 0; syllable < 100; ++syllable) longLine += "가";
    Log::Warning(longLine);
    RunFrames();
    const auto consoles = Scene::Get().FindAll<LogConsole>();
    ASSERT_EQ(consoles.size(), 1u);
    const std::string shown = consoles[0]->node().Find("linesText")->Get<Text>()->GetText();
    EXPECT_NE(shown.find("after <color=red>\nfirst line…\nx가"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("before"), std::string::npos);
    EXPECT_EQ(shown.find("second line"), std::string::npos);
    // 64 bytes hold the x and 21 whole syllables.
    EXPECT_TRUE(shown.ends_with("x" + longLine.substr(1, 21 * 3) + "…")) << shown;
    Click("logOnToggle");
    EXPECT_EQ(Scene::Get().FindAll<LogConsole>().size(), 1u) << "turning it off leaves the console";
}

}  // namespace
