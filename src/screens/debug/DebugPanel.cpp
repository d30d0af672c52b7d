/*
 * Drives the developer's controls over the world scene. OnCreated places the panel and decides
 * whether it shows at all; after that the bound handlers read the text fields and act on the main
 * player, the battle field or the managers. Parsing and the larger changes are left to the static
 * rule functions, which take the player or the texts as arguments. Two things run beside the
 * handlers: ShowClock renews the time display, and Update watches for Space, sharing the engine's
 * time scale with the speed button.
 */
#include "screens/debug/DebugPanel.h"

#include <chrono>

#include "battle/field/BattleField.h"
#include "battle/hud/BottomPanel.h"
#include "battle/units/CreatureSprite.h"
#include "battle/world/WorldManager.h"
#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/app/Settings.h"
#include "core/framework/DateTimeExtension.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/Localization.h"
#include "core/ui/LogConsole.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/UICanvas.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "model/Creature.h"
#include "model/Equip.h"
#include "model/EquipBase.h"
#include "model/UpgradeBase.h"
#include "player/DataManager.h"
#include "player/GuildLink.h"
#include "player/Player.h"
#include "player/records/Account.h"
#include "screens/heroes/equipment/EquipCard.h"
#include "screens/meta/quests/AttendenceList.h"

REGISTER_COMPONENT(DebugPanel);

namespace {

constexpr const char* kClockPattern = "MM.dd hh:mm ddd";
constexpr int kKingdomExperienceStep = 100;
constexpr int kCardHiddenLevel = 1000;
constexpr int kNoSocketCount = -1;
constexpr float kCardSpread = 2;
/// What the engine's clock takes; a speed outside it would run time backwards or skip whole fights in a frame.
constexpr float kFastestSpeed = 100;

}  // namespace

// The `Value` entries carry plain data, the console's template and the simulation's tuning, which
// may replace the defaults in the header. The handlers are found by these strings, so the odd
// spellings must stay as they are on both sides.
void DebugPanel::Bind(Binder& bind) {
    bind.Value("debugLogManager", debugLogManager);
    bind.Field("logOnToggle", logOnToggle);
    bind.Field("debugToggle", debugToggle);
    bind.Field("speedField", speedField);
    bind.Field("monsterField", monsterField);
    bind.Field("stageJumpField", stageJumpField);
    bind.Field("moneyField", moneyField);
    bind.Field("timeField", timeField);
    bind.Field("eventNameField", eventNameField);
    bind.Field("currentTime", currentTime);
    bind.Field("attendDebugText", attendDebugText);
    bind.Value("simulCount", simulation.count);
    bind.Value("simulLimitStage", simulation.limitStage);
    bind.Value("simulQzPow", simulation.qzPow);
    bind.Value("simulLegendSeed", simulation.legendSeed);
    bind.Value("simulLegendQZSeed", simulation.legendQZSeed);
    bind.Handler("ChangedLogOnToggle", &DebugPanel::ChangedLogOnToggle);
    bind.Handler("ChangedDebugMode", &DebugPanel::ChangedDebugMode);
    bind.Handler("TouchedAttendenceOpen", &DebugPanel::TouchedAttendenceOpen);
    bind.Handler("TouchedAddHourButton", &DebugPanel::TouchedAddHourButton);
    bind.Handler("TouchedTimeButton", &DebugPanel::TouchedTimeButton);
    bind.Handler("TouchedSpeedButton", &DebugPanel::TouchedSpeedButton);
    bind.Handler("TouchedRebirthButton", &DebugPanel::TouchedRebirthButton);
    bind.Handler("TouchedNewButton", &DebugPanel::TouchedNewButton);
    bind.Handler("TouchedIntroButton", &DebugPanel::TouchedIntroButton);
    bind.Handler("TouchedSaveButton", &DebugPanel::TouchedSaveButton);
    bind.Handler("TouchedKingdomExprienceAdd", &DebugPanel::TouchedKingdomExprienceAdd);
    bind.Handler("TouchedShowMeTheMoney", &DebugPanel::TouchedShowMeTheMoney);
    bind.Handler("TouchedMoney", &DebugPanel::TouchedMoney);
    bind.Handler("TouchedResetGottonReward", &DebugPanel::TouchedResetGottonReward);
    bind.Handler("TouchedEventReset", &DebugPanel::TouchedEventReset);
    bind.Handler("TouchedStageUpButton", &DebugPanel::TouchedStageUpButton);
    bind.Handler("TouchedStageJumpButton", &DebugPanel::TouchedStageJumpButton);
    bind.Handler("TouchedDebugSimulationButton", &DebugPanel::TouchedDebugSimulationButton);
    bind.Handler("TouchedMapEditorButton", &DebugPanel::TouchedMapEditorButton);
    bind.Handler("CreateCard", &DebugPanel::CreateCard);
}

void DebugPanel::OnCreated() {
    // The scene puts it among the pages. It lies over the field but under the rest of the screen, which it must not
    // hide: the pages and what they open over the field, and the popups.
    node().SetParent(&UICanvas::Instance()->node());
    node().SetSiblingIndex(0);
    const bool isDebug = GameManager::isDebug();
    debugToggle->SetOnSilently(isDebug);
    // A developer who has switched debug mode off keeps the switch, also in the world of a return to town.
    node().SetActive(isDebug || IsDeveloper());
    ShowControls(isDebug);
}

// The account is looked at only in a build that is not a debug one, and only the value 1 counts.
bool DebugPanel::IsDeveloper() {
    return Settings::Get().debugBuild || AccountManager::Instance()->account->debug == 1;
}

// Leaves out the child that holds the debug switch, even if the switch lies deeper inside it. If
// that child were hidden too, debug mode could not be switched on again from here.
void DebugPanel::ShowControls(bool isShown) {
    for (const auto& child : node().Children()) {
        if (!debugToggle->node().IsWithin(*child)) child->SetActive(isShown);
    }
}

void DebugPanel::OnActivated() {
    // Puts the hours in force into the field, so pressing the hour button without typing changes
    // nothing.
    timeField->SetText(std::to_string(Player::main().debugServerHours));
    ShowAttendanceSwitch();
    StartTask(ShowClock());
}

void DebugPanel::Update() {
    // The pause goes around the counted one of `GameManager`, which would not let a single press undo it.
    if (!Input::Get().WasSpacePressed()) return;
    // The time scale itself is the pause state; no flag is kept. A speed of 0 from the speed field
    // therefore counts as paused too, and the next Space shows the controls and lets time run.
    const bool isRunning = Time::Scale() > 0;
    for (const auto& child : node().Children()) child->SetActive(!isRunning);
    // Resuming sets 1, not the speed from before: after a speed of 5, two presses of Space leave
    // 1.
    Time::SetScale(isRunning ? 0 : 1);
}

// An endless task that renews the text once a second. It waits in real seconds, so the clock goes
// on while Space has stopped game time. The player's local hours are added to the server's time:
// 03:00 with 9 hours shows 12:00.
Task DebugPanel::ShowClock() {
    for (;;) {
        const DateTime now = QZHttpManager::ServerNow() + std::chrono::hours(Player::main().localHours);
        currentTime->SetText(FormatDate(now, kClockPattern));
        co_await RealSeconds{1};
    }
}

// The flag is static in AttendenceAlarm and not kept here, so the label is written anew on
// activation and after each flip.
void DebugPanel::ShowAttendanceSwitch() {
    attendDebugText->SetText(Localization::Format("{0}{1}", Localization::Format("Attendance"),
                                                  Localization::Format(AttendenceAlarm::isDebugMode ? "On" : "Off")));
}

// Only switching on does something: it creates the console from its template and hands it to the
// scene to keep. Switching off leaves a console that is already there.
void DebugPanel::ChangedLogOnToggle(bool isOn) {
    if (!isOn) return;
    Scene::Get().Keep(Instantiate<LogConsole>(debugLogManager)->node());
}

// Hides the controls but leaves the panel's node active, so the switch remains for turning debug
// mode on again.
void DebugPanel::ChangedDebugMode(bool isOn) {
    GameManager::SetDebug(isOn);
    ShowControls(isOn);
}

// The flag is flipped before the event goes out, so that its listeners already find the new value.
void DebugPanel::TouchedAttendenceOpen() {
    AttendenceAlarm::isDebugMode = !AttendenceAlarm::isDebugMode;
    ShowAttendanceSwitch();
    Player::UpdatedAttenceEvent();
}

// Replaces the shift and does not add to it: 3 pressed twice leaves 3 hours, not 6. Text that is
// no whole number gives 0 and so removes the shift. UpdateTime follows because it has to see the
// new value.
void DebugPanel::TouchedAddHourButton() {
    Player::main().debugServerHours = ReadWhole(timeField->GetText());
    DataManager::Instance()->UpdateTime();
}

// Reads the same field as the hour button, but as minutes. Each press moves the stored time
// further back, so 30 pressed twice before a tick makes 60 minutes.
void DebugPanel::TouchedTimeButton() {
    // The world's next one-second tick counts these minutes as passed.
    Player::main().previousDateTime -= std::chrono::minutes(ReadWhole(timeField->GetText()));
}

// The number is forced into 0 to 100: 250 becomes 100 and -3 becomes 0. An empty or unreadable
// field also gives 0 and stops time, which Space undoes.
void DebugPanel::TouchedSpeedButton() {
    Time::SetScale(std::clamp(ReadNumber(speedField->GetText()), 0.f, kFastestSpeed));
}

void DebugPanel::TouchedRebirthButton() {
    WorldManager::Instance()->ReturnGame(1);
}

// Asks once and then resets, without the stage limit and the typed word that the settings panel
// demands.
void DebugPanel::TouchedNewButton() {
    QZMsgBox::ShowOkCancel(Localization::Format("Reset All Data?"), "", [](bool ok) {
        if (ok) WorldManager::Instance()->ResetGame();
    });
}

void DebugPanel::TouchedIntroButton() {
    AccountManager::Instance()->Logout();
    WorldManager::LogoutAndGoIntro();
}

// More than a save: it also unlocks the menus and puts the week dungeon back, with the current
// server time, no rewards and -1 tries. These changes come before the save so that it includes
// them.
void DebugPanel::TouchedSaveButton() {
    BottomPanel::Instance()->UnlockMenus();
    Player& player = Player::main();
    player.weekDungeonDateTime = QZHttpManager::ServerNow();
    player.weekDungeonRewards.clear();
    player.weekDungeonTry = -1;
    DataManager::Instance()->SaveWithServer(true, true);
}

void DebugPanel::TouchedKingdomExprienceAdd() {
    Player::main().eventAdventureExprience += kKingdomExperienceStep;
}

void DebugPanel::TouchedShowMeTheMoney() {
    ShowMeTheMoney(Player::main());
}

// Reads an amount and not an `int`, so sums beyond two thousand million can be typed; unreadable
// text passes 0.
void DebugPanel::TouchedMoney() {
    Player::main().ResetJewel(ReadAmount(moneyField->GetText()));
}

// Removes every entry that equals the text exactly. Unlike the number fields this one is not
// trimmed, so a blank after the name matches nothing.
void DebugPanel::TouchedResetGottonReward() {
    std::erase(Player::main().eventGottenEventRewardList, eventNameField->GetText());
}

void DebugPanel::TouchedEventReset() {
    ResetEvents(Player::main());
}

// Clears the way to the next stage: every living sprite on the right side dies, empty and dead
// entries are passed over, and the heroes' cooldowns are removed.
void DebugPanel::TouchedStageUpButton() {
    for (const auto& sprite : BattleField::Instance()->rightSideSprites) {
        if (sprite && sprite->IsLive()) sprite->Die();
    }
    for (const auto& hero : Player::main().heroes) hero->RemoveCoolTime();
}

// Level first, monster second: "250" and "7" start stage 250 with all its monsters of kind M07.
// Empty fields start stage 1 with its own monsters.
void DebugPanel::TouchedStageJumpButton() {
    BattleField::Instance()->StartStage(
        MakeJumpStage(Player::main(), stageJumpField->GetText(), monsterField->GetText()));
}

// Runs to its end within this call. With the defaults that is 900,000 material and 300,000
// equipment rolls, so the game stands still meanwhile.
void DebugPanel::TouchedDebugSimulationButton() {
    Simulate(simulation, [](const std::string& line) { GameManager::DebugLog(line); });
}

void DebugPanel::TouchedMapEditorButton() {
    GuildLink::Get().ShowMapEditor();
}

void DebugPanel::CreateCard(int grade) {
    std::vector<EquipBase::Type> types = {EquipBase::Type::Wpn, EquipBase::Type::Arm, EquipBase::Type::Acc};
    const auto definition = EquipBase::GetRandomEquipBase(grade, types);
    // No equipment may be found for the grade; then no card appears.
    if (!definition) return;
    const auto& levelRow = definition->levelUpUpgradeBase();
    // The added 1 lets the highest level be drawn as well: a maxLevel of 20 gives Range(1, 21).
    // Without an upgrade row it is Range(1, 2), which means level 1.
    const int level = Random::Range(1, static_cast<int>(levelRow ? levelRow->maxLevel : 1) + 1);
    // A random place up to 2 to either side and up or down, so that several cards do not lie
    // exactly on one another.
    const float x = Random::Range(-kCardSpread, kCardSpread);
    const float y = Random::Range(-kCardSpread, kCardSpread);
    const auto equip = std::make_shared<Equip>(*definition, level, kCardHiddenLevel, kNoSocketCount, "");
    EquipCard::Create(equip, {x, y}, &UICanvas::Instance()->node(), EquipCard::OpenType::Show, true, false);
}
