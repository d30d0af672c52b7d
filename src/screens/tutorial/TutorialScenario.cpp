/*
 * Collects a tutorial's lines from child nodes and plays them once per tag. OnCreated gathers the
 * lines, CheckCondition waits for the conditions and hands them to TutorialManager, and Completed
 * stores the tag so that the tutorial stays off later.
 */
#include "screens/tutorial/TutorialScenario.h"

#include "engine/scene/Binder.h"
#include "platform/Platform.h"
#include "screens/tutorial/TutorialPath.h"

REGISTER_COMPONENT(TutorialScenario);
REGISTER_COMPONENT(TutorialLine);

namespace {

std::string WithLineBreaks(std::string text) {
    // Turns each typed backslash and n, two characters, into one real line break.
    for (size_t at; (at = text.find("\\n")) != std::string::npos;) text.replace(at, 2, 1, '\n');
    return text;
}

}  // namespace

bool TutorialScenario::IsCompleted(const std::string& tag) {
    return Platform::Get().preferences.GetInt(tag) == 1;
}

void TutorialScenario::Bind(Binder& bind) {
    bind.Value("tutorialTag", tutorialTag);
    bind.Value("conditionIfCompletedTag", conditionIfCompletedTag);
    bind.Value("conditionIfDisabledObject", conditionIfDisabledObject);
    bind.Value("conditionIfEnabledObject", conditionIfEnabledObject);
    bind.Value("firstGameOnly", firstGameOnly);
}

void TutorialScenario::OnCreated() {
    // A scenario without a tag, or with a finished one, is switched off before it collects lines.
    if (tutorialTag.empty() || IsCompleted(tutorialTag)) return node().SetActive(false);
    for (const auto& child : node().Children()) {
        // Lines play in child order; children without a TutorialLine are ignored.
        const TutorialLine* line = child->Peek<TutorialLine>();
        if (!line) continue;
        lines.push_back(line->line);
        lines.back().script = WithLineBreaks(lines.back().script);
    }
}

bool TutorialScenario::HasConditions() const {
    return !conditionIfCompletedTag.empty() || !conditionIfDisabledObject.empty() || !conditionIfEnabledObject.empty();
}

bool TutorialScenario::IsWaiting() const {
    const auto isActive = [this](const std::string& path) {
        const Handle<Node> object = FindTutorialPath(node(), path);
        // A missing object counts as inactive. It therefore satisfies conditionIfDisabledObject
        // but keeps conditionIfEnabledObject waiting.
        return object && object->IsActive();
    };
    // Any unmet condition keeps the scenario waiting, and empty ones are ignored, so all that are
    // set must hold at once.
    return (!conditionIfCompletedTag.empty() && !IsCompleted(conditionIfCompletedTag)) ||
           (!conditionIfDisabledObject.empty() && isActive(conditionIfDisabledObject)) ||
           (!conditionIfEnabledObject.empty() && !isActive(conditionIfEnabledObject));
}

Task TutorialScenario::CheckCondition() {
    if (HasConditions()) {
        // Waits one interval before the first check, even if the conditions already hold; a
        // scenario without conditions starts at once.
        do {
            co_await RealSeconds{kConditionSeconds};
        } while (IsWaiting());
    }
    // If firstGameOnly skips the scenario, Completed still runs and marks the tag, so it will not
    // be offered later.
    TutorialManager::Instance()->SetLines(lines, firstGameOnly, WhileAlive([this] { Completed(); }));
}

void TutorialScenario::Completed() {
    Preferences& preferences = Platform::Get().preferences;
    // Storing 1 also releases scenarios that wait for this tag through conditionIfCompletedTag.
    preferences.SetInt(tutorialTag, 1);
    preferences.Save();
    node().SetActive(false);
}

void TutorialLine::Bind(Binder& bind) {
    bind.Value("type", line.type);
    bind.Value("startDelay", line.startDelay);
    bind.Value("speaker", line.speaker);
    bind.Value("speakerSprite", line.speakerSprite);
    bind.Value("script", line.script);
    bind.Value("scriptDelaySeconds", line.scriptDelaySeconds);
    // Only the path is bound, not targetTransfrom, so lines written in a template find their
    // widget by name when they start.
    bind.Value("target", line.target);
    bind.Value("arrowDirection", line.arrowDirection);
}
