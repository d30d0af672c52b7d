/*
 * Plays out the time spent away and shows the resulting log, filtered by a grade that is kept in
 * the preferences. The static Show saves through the server around the run and opens the panel
 * only when that has succeeded. The lines gather in one list, and UpdateUI rebuilds the labels
 * from it whenever the panel opens or another grade is touched.
 */
#include "battle/world/BackgroundPlayPanel.h"

#include <algorithm>
#include <ranges>

#include "battle/world/GradeButton.h"
#include "core/app/ResourceManager.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"
#include "player/DataManager.h"

REGISTER_COMPONENT(BackgroundPlayPanel);

namespace {

constexpr const char* kSelectedGradeKey = "BackgradePlaySelectedGrade";
constexpr int kLinesPerBlock = 51;

/// Newest first.
std::vector<std::string> JoinIntoBlocks(const std::vector<OfflineRun::Line>& lines, int lowestGrade) {
    std::vector<std::string> blocks;
    int count = 0;
    for (const OfflineRun::Line& line : lines | std::views::reverse) {
        // Lines that are filtered out are not counted, so the blocks stay full: 120 remaining
        // lines give blocks of 51, 51 and 18.
        if (line.grade < lowestGrade) continue;
        if (count % kLinesPerBlock == 0) blocks.emplace_back();
        blocks.back() += line.text;
        // The next label starts a line by itself.
        if (++count % kLinesPerBlock == 0) blocks.back().pop_back();
    }
    return blocks;
}

}  // namespace

void BackgroundPlayPanel::Show(const Handle<Node>& parent, DateTime pauseTime, std::function<void()> passTime) {
    const auto play = [pauseTime, passTime] {
        passTime();
        Instance()->CheckBackgroundPlay(pauseTime);
    };
    DataManager::Instance()->SaveWithServerRetry(play, [parent] {
        // The answer may come after the parent has gone, so both it and the panel are checked.
        if (parent && IsInstanced()) Instance()->Show(parent);
    });
}

void BackgroundPlayPanel::Show(const Handle<Node>& parent) {
    SingleInstanceUI::Show(parent);
    UpdateUI();
    ResourceManager::PlayUISound("OpenPanel");
}

void BackgroundPlayPanel::Bind(Binder& bind) {
    bind.Field("descriptionText", descriptionText);
    bind.Field("scrollRect", scrollRect);
    bind.Field("logTexts", logTexts);
    bind.Field("gradeButtons", gradeButtons);
    bind.Handler("TouchedGradeButton", &BackgroundPlayPanel::TouchedGradeButton);
    bind.Handler("Hide", &BackgroundPlayPanel::Hide);
}

void BackgroundPlayPanel::OnCreated() {
    descriptionText->SetText(Localization::Format(
        "부재중 원정은 이전 원정대에서 돌파한 스테이지 내에서\n최대 {0} 스테이지를 진행하며 시간이 갈수록 점차 "
        "느려집니다.\n진행 속도와 결과는 용사들의 능력치에 영향을 받습니다.",
        OfflineRun::BackgroundLimitStage));
    const int stored = Platform::Get().preferences.GetInt(kSelectedGradeKey);
    const bool isOffered = std::ranges::any_of(gradeButtons, [&](const auto& each) { return each->grade == stored; });
    // A stored grade that no button offers falls back to the first button.
    SelectGradeButton(isOffered ? stored : gradeButtons.front()->grade);
}

void BackgroundPlayPanel::CheckBackgroundPlay(DateTime pauseTime) {
    // Runs are appended, so the list stays in order of play and earlier reports remain in it.
    std::ranges::move(OfflineRun::Play(pauseTime), std::back_inserter(allLogs));
}

void BackgroundPlayPanel::TouchedGradeButton(int grade) {
    SelectGradeButton(grade);
    UpdateUI();
    Preferences& preferences = Platform::Get().preferences;
    preferences.SetInt(kSelectedGradeKey, grade);
    preferences.Save();
}

void BackgroundPlayPanel::SelectGradeButton(int grade) {
    selectedGrade = grade;
    // Choosing grade 3 among buttons for 0, 3 and 5 lights 3 and 5, the grades that pass the
    // filter.
    for (const Handle<GradeButton>& button : gradeButtons) button->SetLit(button->grade >= grade);
}

void BackgroundPlayPanel::UpdateUI() {
    std::vector<std::string> blocks = JoinIntoBlocks(allLogs, selectedGrade);
    // There is one block for each label. Surplus blocks are cut from the end, which holds the
    // oldest lines, and missing ones are added empty so that their labels hide.
    blocks.resize(logTexts.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        logTexts[i]->SetVisible(!blocks[i].empty());
        logTexts[i]->SetText(std::move(blocks[i]));
    }
    scrollRect->ScrollToTop();
}
