/*
 * Plays the lines of a scenario one after another, as typed speech or as an arrow at a widget.
 * SetLines only stores the scenario and activates the node; the next Update sees currentLine at -1
 * and calls CompletedAction, which advances to the first line. Taps on the message box or on the
 * pointed widget call CompletedAction again, until CompleteScenario clears everything and runs the
 * caller's action. StartLine and StartSpeak run as tasks, and CompletedAction stops both before it
 * moves on, so an old line cannot write into a new one.
 */
#include "screens/tutorial/TutorialManager.h"

#include "core/ui/Localization.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/text/RichText.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "screens/tutorial/TutorialPath.h"

REGISTER_COMPONENT(TutorialManager);

namespace {

/// Between the arrow's tip and the edge of its target.
constexpr float kArrowGap = 8;

// The arrow sits on the positive x axis of arrowParent, so turning that parent carries it to the
// wanted side: 0 leaves it on the right and 180 takes it to the left.
float RotationOf(TutorialManager::Line::ArrayDirection direction) {
    using enum TutorialManager::Line::ArrayDirection;
    switch (direction) {
        case Top: return 90;
        case Bottom: return 270;
        case Left: return 180;
        case Right: return 0;
    }
    return 0;
}

}  // namespace

void TutorialManager::Bind(Binder& bind) {
    bind.Field("messageBoxPanel", messageBoxPanel);
    bind.Field("boy", boy);
    bind.Field("girl", girl);
    bind.Field("arrowPanel", arrowPanel);
    bind.Field("arrowParent", arrowParent);
    bind.Field("arrorBlockLeft", arrorBlockLeft);
    bind.Field("arrorBlockRight", arrorBlockRight);
    bind.Field("arrorBlockBottom", arrorBlockBottom);
    bind.Field("arrorBlockTop", arrorBlockTop);
    bind.Field("arrowDirection", arrowDirection);
    bind.Handler("OnClickMessageBox", &TutorialManager::OnClickMessageBox);
}

void TutorialManager::OnCreated() {
    PrepareInsance();
    if (!DataManager::Instance()->isFirstPlay) isFirstPlay = false;
    HideAll();
    node().SetActive(false);
}

void TutorialManager::SetLines(std::vector<Line> scenario, bool firstGameOnly, std::function<void()> completedAction) {
    // An empty action becomes one that does nothing, since calling an empty std::function throws.
    // It is stored before the first-play test because a skipped scenario still runs its action.
    scenarioCompletedAction = completedAction ? std::move(completedAction) : [] {};
    if (firstGameOnly && !isFirstPlay) return CompleteScenario();
    node().SetActive(true);
    lines = std::move(scenario);
    currentLine = -1;
}

void TutorialManager::CompleteScenario() {
    // Nothing of this scenario may linger: a target left set would end the next scenario unseen.
    isTutorialMode = false;
    HideAll();
    targetRectTransform = nullptr;
    isTargetSet = false;
    lines.clear();
    currentLine = -1;
    node().SetActive(false);
    // The action is taken out before it runs and comes last, after the clean-up. It can thus call
    // SetLines for a follow-up scenario without its lines, its action or the activation being
    // undone here.
    std::exchange(scenarioCompletedAction, [] {})();
}

void TutorialManager::CompletedAction() {
    lineTask.Stop();
    speakTask.Stop();
    // The target of the line that ends is no longer watched: a tap that closes it must not end the scenario.
    targetRectTransform = nullptr;
    isTargetSet = false;
    scriptCompleted = false;
    ShowNextMark(false);
    // With two lines the index goes from -1 to 0, then 1, and ends the scenario at 2. An empty
    // scenario ends on its first step.
    if (++currentLine < std::ssize(lines)) {
        isTutorialMode = true;
        lineTask = StartTask(StartLine(lines[currentLine]));
        return;
    }
    isTutorialMode = false;
    HideAll();
    CompleteScenario();
}

void TutorialManager::OnClickMessageBox() {
    if (scriptCompleted) {
        CompletedAction();
    } else if (speakTask) {
        // Only raises the flag; StartSpeak sees it after the current letter's wait and writes the
        // full text. A second tap before then already finds the flag set and moves on.
        scriptCompleted = true;
    }
}

bool TutorialManager::IsSpeaking() const {
    return node().IsActive() && messageBoxPanel->IsActive();
}

void TutorialManager::Update() {
    if (currentLine == -1) return CompletedAction();
    const Input& input = Input::Get();
    const bool isPointing = arrowPanel->node().IsActiveSelf();
    // The tap on the target moves the tutorial on, and the target takes the tap as well.
    if (input.WasPointerPressed() && isPointing && input.WasPressOnControl()) CompletedAction();
    // The state is checked afresh because CompletedAction above may have changed the line or ended
    // the scenario. Targets without a rectangle leave isTargetSet false and are not followed.
    if (currentLine < 0 || currentLine >= std::ssize(lines) || !arrowPanel->node().IsActiveSelf() || !isTargetSet) {
        return;
    }
    // Refitted every frame, so the opening follows a target that moves or changes size. If the
    // target is hidden or destroyed, the whole scenario ends, as the player could no longer tap
    // it.
    if (targetRectTransform && targetRectTransform->node().IsActive()) {
        ResizeTargetRect(*targetRectTransform);
    } else {
        CompleteScenario();
    }
}

// The line is taken by value because the task outlives the call, and CompleteScenario may clear
// the vector meanwhile.
Task TutorialManager::StartLine(Line line) {
    if (line.startDelay > 0) {
        HideAll();
        co_await RealSeconds{line.startDelay};
    }
    co_await NextFrame{};
    // The tap that ended the last line ends on its own target before anything covers it.
    while (Input::Get().IsPointerHeld()) co_await NextFrame{};
    if (line.type == Line::Type::Script) {
        ShowScript(line);
    } else {
        ShowArrow(std::move(line));
    }
}

void TutorialManager::ShowScript(const Line& line) {
    messageBoxPanel->SetActive(true);
    arrowPanel->node().SetActive(false);
    const bool isBoy = line.speaker == Line::Speaker::Boy;
    boy->SetActive(isBoy);
    girl->SetActive(!isBoy);
    const Handle<Node>& panel = isBoy ? boy : girl;
    // Without a sprite in the line, or without a picture node, the panel keeps the picture it has.
    if (const Handle<Node> picture = panel->Find(isBoy ? "Boy" : "Girl"); picture && line.speakerSprite) {
        picture->Get<Image>()->SetSprite(line.speakerSprite);
    }
    speakTask =
        StartTask(StartSpeak(panel->GetInChildren<Text>(), Localization::Format(line.script), line.scriptDelaySeconds));
}

Task TutorialManager::StartSpeak(Handle<Text> text, std::string script, float charSeconds) {
    if (charSeconds <= 0) charSeconds = kDefaultCharSeconds;
    text->SetText("");
    scriptCompleted = false;
    ShowNextMark(false);
    const size_t length = ReadRichText(script).size();
    // Text of three letters shows prefixes of 0, 1 and 2 letters, each for one interval; the whole
    // script follows below. Normal typing and a tap that cuts it short both end there.
    for (size_t shown = 0; shown < length && !scriptCompleted; ++shown) {
        text->SetText(std::string(RichTextPrefix(script, shown)));
        co_await RealSeconds{charSeconds};
    }
    text->SetText(script);
    scriptCompleted = true;
    ShowNextMark(true);
}

void TutorialManager::ShowNextMark(bool shown) {
    for (const Handle<Node>& panel : {boy, girl}) {
        if (const Handle<Node> mark = panel->Find("NextMark")) mark->SetActive(shown);
    }
}

void TutorialManager::ShowArrow(Line line) {
    messageBoxPanel->SetActive(false);
    arrowPanel->node().SetActive(true);
    // A node given directly wins over the path.
    const Handle<Node> target = line.targetTransfrom ? line.targetTransfrom : FindTutorialPath(node(), line.target);
    if (!target) {
        Log::Warning("The tutorial's target " + line.target + " is not in the scene");
        // Ending the scenario still runs its action and removes the overlay, which would otherwise
        // block the screen with nothing to tap.
        return CompleteScenario();
    }
    pointing = line.arrowDirection;
    arrowParent->node().SetLocalRotation(RotationOf(pointing));
    if (Box* rect = target->PeekBox()) {
        targetRectTransform = rect;
        isTargetSet = true;
        ResizeTargetRect(*rect);
        return;
    }
    const Handle<Camera> camera = Camera::Main();
    // A bare node is placed once, through the main camera if there is one, and by its raw position
    // if not.
    arrowPanel->SetCanvasPosition(camera ? camera->WorldToCanvas(target->Position()) : target->Position());
    OpenAround({-kBareTargetSize / 2, -kBareTargetSize / 2, kBareTargetSize, kBareTargetSize});
}

void TutorialManager::ResizeTargetRect(const Box& target) {
    const Rect rect = target.CanvasRect();
    const Vec2 pivot{rect.x + target.Pivot().x * rect.width, rect.y + target.Pivot().y * rect.height};
    arrowPanel->SetCanvasPosition(pivot);
    // The opening is expressed relative to the pivot, where the overlay now stands. A rectangle at
    // x 200, 80 wide with pivot 0.5, puts the overlay at 240 and the opening's left edge at -40.
    OpenAround({rect.x - pivot.x, rect.y - pivot.y, rect.width, rect.height});
}

void TutorialManager::OpenAround(const Rect& opening) {
    const Vec2 center = opening.Center();
    arrorBlockLeft->SetAnchoredPosition({opening.x, center.y});
    arrorBlockRight->SetAnchoredPosition({opening.Max().x, center.y});
    arrorBlockLeft->SetHeight(opening.height);
    arrorBlockRight->SetHeight(opening.height);
    arrorBlockBottom->SetAnchoredPosition({center.x, opening.y});
    arrorBlockTop->SetAnchoredPosition({center.x, opening.Max().y});
    arrowParent->SetAnchoredPosition(center);
    const bool isSideways = pointing == Line::ArrayDirection::Left || pointing == Line::ArrayDirection::Right;
    // The distance is half the opening along the arrow's axis plus the gap. For an opening 80 by
    // 40, an arrow on the right stands 48 from the centre and one on top 28. Only x is set, as the
    // parent's rotation supplies the direction.
    const float reach = (isSideways ? opening.width : opening.height) / 2;
    arrowDirection->SetAnchoredPosition({reach + kArrowGap, 0});
}

void TutorialManager::HideAll() {
    messageBoxPanel->SetActive(false);
    arrowPanel->node().SetActive(false);
}
