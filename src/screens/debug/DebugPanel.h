#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

class InputField;
class Text;
class Toggle;
inline namespace Datas {
class Player;
class Stage;
}  // namespace Datas

/// The developer's controls over the world scene: it shifts the clock, jumps stages, fills currencies, resets the day's
/// and the events' state, ends or restarts the game and runs a drop-grade simulation whose result goes to the log. It
/// exists only in debug mode. Space hides it and stops game time, and shows it and lets time run again; a space typed
/// into one of its fields is only text.
///
/// The rules behind the controls need no screen; they are in DebugPanelRules.cpp.
class DebugPanel : public Component {
public:
    /// The tuning of the drop-grade simulation; the template may change it.
    struct Simulation {
        int count = 100;
        int limitStage = 2000;
        float qzPow = 0.98f;
        float legendSeed = 0.00003f;
        float legendQZSeed = 0.1f;
    };
    using LogLine = std::function<void(const std::string&)>;

    /// A field read as a whole number, 0 when it is not one.
    static int ReadWhole(std::string_view text);
    /// A field read as a number, 0 when it is not one.
    static float ReadNumber(std::string_view text);
    /// A field read as an amount of currency, a whole number that may pass the range of `int`; 0 when it is not one.
    static double ReadAmount(std::string_view text);

    /// Gold for a thousand times what the player holds, 9000 of each other currency, and 100 of every material of
    /// grade 3 to 5.
    static void ShowMeTheMoney(Player& player);
    /// The events start over: their counters, claims and days, and the kingdom support pass's paid tracks.
    static void ResetEvents(Player& player);
    /// The expedition stage of the typed level (1 when it is none), all of whose monsters are one kind when `monster`
    /// is above 0.
    static std::shared_ptr<Stage> MakeJumpStage(Player& player, std::string_view level, std::string_view monster);
    /// Counts the material and equipment grades that the expedition drops over a thousand, two thousand and three
    /// thousand stages, at five find bonuses, and writes the counts line by line.
    static void Simulate(const Simulation& settings, const LogLine& log);

    void Bind(Binder& bind) override;

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    /// A debug build, or an account that the server marks as a developer's, whatever the switch says.
    static bool IsDeveloper();

    void Update() override;
    /// Every control but the debug switch.
    void ShowControls(bool isShown);
    Task ShowClock();
    void ShowAttendanceSwitch();

    void ChangedLogOnToggle(bool isOn);
    void ChangedDebugMode(bool isOn);
    void TouchedAttendenceOpen();
    void TouchedAddHourButton();
    void TouchedTimeButton();
    void TouchedSpeedButton();
    void TouchedRebirthButton();
    void TouchedNewButton();
    void TouchedIntroButton();
    void TouchedSaveButton();
    void TouchedKingdomExprienceAdd();
    void TouchedShowMeTheMoney();
    void TouchedMoney();
    void TouchedResetGottonReward();
    void TouchedEventReset();
    void TouchedStageUpButton();
    void TouchedStageJumpButton();
    void TouchedDebugSimulationButton();
    void TouchedMapEditorButton();
    void CreateCard(int grade);

    /// The template of the log console.
    std::string debugLogManager;
    Handle<Toggle> logOnToggle;
    Handle<Toggle> debugToggle;
    Handle<InputField> speedField;
    Handle<InputField> monsterField;
    Handle<InputField> stageJumpField;
    Handle<InputField> moneyField;
    Handle<InputField> timeField;
    Handle<InputField> eventNameField;
    Handle<Text> currentTime;
    Handle<Text> attendDebugText;
    Simulation simulation;
};
