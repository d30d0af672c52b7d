#pragma once

#include <functional>
#include <string>
#include <vector>

#include <boost/describe/enum.hpp>

#include "core/framework/IPressedBackKey.h"
#include "core/framework/SceneSingleton.h"
#include "engine/assets/Sprite.h"
#include "engine/time/Task.h"

class Box;
class Text;

/// Plays one scripted tutorial at a time over the world screen. A speech line shows a speaker in a message box and
/// types the line out; an arrow line covers the screen around one widget with four blocks and points at it until the
/// player taps it. The scenarios (`TutorialScenario`) hand it their lines; it stays inactive in between.
class TutorialManager : public SceneSingleton<TutorialManager>, public IPressedBackKey {
public:
    /// One step of a scenario, as its template writes it.
    struct Line {
        enum class Type { Script, Arrow };
        enum class Speaker { Boy, Girl };
        /// The side of the target on which the arrow stands.
        enum class ArrayDirection { Top, Bottom, Left, Right };
        BOOST_DESCRIBE_NESTED_ENUM(Type, Script, Arrow)
        BOOST_DESCRIBE_NESTED_ENUM(Speaker, Boy, Girl)
        BOOST_DESCRIBE_NESTED_ENUM(ArrayDirection, Top, Bottom, Left, Right)

        Type type = Type::Script;
        /// Seconds without message box or arrow before the line shows.
        float startDelay = 0;
        Speaker speaker = Speaker::Boy;
        Sprite speakerSprite;
        /// The Korean source text; it is translated when the line starts.
        std::string script;
        /// Seconds per typed letter; 0 stands for the usual pace.
        float scriptDelaySeconds = 0;
        /// The path of the widget that an arrow points at, each name found below the one before. It is looked up
        /// when the line starts, because lists make their rows later than the scene.
        std::string target;
        Handle<Node> targetTransfrom;
        ArrayDirection arrowDirection = ArrayDirection::Top;
    };

    static constexpr float kDefaultCharSeconds = 0.05f;
    /// The opening around a target that has no rectangle of its own.
    static constexpr float kBareTargetSize = 100;

    /// Whether the scenarios that are meant only for a new player may play; scenarios then complete unseen.
    bool isFirstPlay = true;

    void Bind(Binder& bind) override;

    /// Plays a scenario's lines, or completes it at once when it is meant for a first play and this is not one.
    void SetLines(std::vector<Line> scenario, bool firstGameOnly, std::function<void()> completedAction);
    /// Ends the scenario as done: clears the screen and the target, deactivates the player and runs the action.
    void CompleteScenario();
    /// Goes on to the next line, or ends the scenario after the last.
    void CompletedAction();
    /// A tap on the message box: shows the whole line while it is typed, else goes on. Between lines it does nothing,
    /// so that a quick second tap cannot skip the next line unread.
    void OnClickMessageBox();
    /// True while a line is being played.
    bool IsTutorialMode() const { return isTutorialMode; }
    int CurrentLine() const { return currentLine; }
    /// Whether a speech line waits in the message box for a tap.
    bool IsSpeaking() const;
    /// The widget that the arrow points at, or null.
    const Handle<Box>& TargetRect() const { return targetRectTransform; }
    bool OnPressedBackKey() override { return false; }

protected:
    void OnCreated() override;
    void Update() override;

private:
    Task StartLine(Line line);
    Task StartSpeak(Handle<Text> text, std::string script, float charSeconds);
    /// The speaker panels' "NextMark", which shows once the whole line is there.
    void ShowNextMark(bool shown);
    void ShowScript(const Line& line);
    void ShowArrow(Line line);
    /// Fits the opening of the overlay and the arrow to the target's rectangle.
    void ResizeTargetRect(const Box& target);
    /// Places the blocks around an opening given relative to the overlay's position, and the arrow at its centre.
    void OpenAround(const Rect& opening);
    void HideAll();

    Handle<Node> messageBoxPanel;
    Handle<Node> boy;
    Handle<Node> girl;
    Handle<Box> arrowPanel;
    Handle<Box> arrowParent;
    Handle<Box> arrorBlockLeft;
    Handle<Box> arrorBlockRight;
    Handle<Box> arrorBlockBottom;
    Handle<Box> arrorBlockTop;
    Handle<Box> arrowDirection;

    std::vector<Line> lines;
    int currentLine = -1;
    Handle<Box> targetRectTransform;
    /// Whether the current line watches `targetRectTransform`, which turns null when its target is destroyed.
    bool isTargetSet = false;
    Line::ArrayDirection pointing = Line::ArrayDirection::Top;
    bool isTutorialMode = false;
    std::function<void()> scenarioCompletedAction = [] {};
    bool scriptCompleted = false;
    TaskHandle lineTask;
    TaskHandle speakTask;
};
