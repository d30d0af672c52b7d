#pragma once

#include <functional>
#include <vector>

#include "battle/world/OfflineRun.h"
#include "core/framework/SingleInstanceUI.h"

class GradeButton;
class ScrollView;
class Text;

/// Runs the offline expedition and reports on it, with a log that can be filtered by grade.
class BackgroundPlayPanel : public SingleInstanceUI<BackgroundPlayPanel> {
public:
    /// Once the server has been reached, calls `passTime` and plays out the time since `pauseTime`; once the server
    /// has stored the outcome, opens the report.
    static void Show(const Handle<Node>& parent, DateTime pauseTime, std::function<void()> passTime);
    void Show(const Handle<Node>& parent) override;

    void Bind(Binder& bind) override;

protected:
    void OnCreated() override;

private:
    void CheckBackgroundPlay(DateTime pauseTime);
    void TouchedGradeButton(int grade);
    void SelectGradeButton(int grade);
    void UpdateUI();

    Handle<Text> descriptionText;
    Handle<ScrollView> scrollRect;
    std::vector<Handle<Text>> logTexts;
    std::vector<Handle<GradeButton>> gradeButtons;

    std::vector<OfflineRun::Line> allLogs;
    int selectedGrade = 0;
};
