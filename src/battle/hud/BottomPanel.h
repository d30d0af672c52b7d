#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/framework/SceneSingleton.h"

class CanvasGroup;
class Toggle;
inline namespace Datas {
class Stage;
}

/// The main tabs and their pages, with the locks and red dots. The tab named "HeroesTab" shows the child of `pages`
/// named "HeroesPage"; a tab whose page the scene lacks is hidden. During a side fight all of it fades out.
class BottomPanel : public SceneSingleton<BottomPanel> {
public:
    /// The best cleared stage from which the dungeon tab is open.
    static constexpr int openDungeonStage = 30;

    void Bind(Binder& bind) override;

    /// Goes to where diamonds are sold.
    void OpenCristalStore();
    /// Lifts the locks of the dungeon and arena tabs until the bar is shown again, for the developer panel.
    void UnlockMenus();

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnFirstFrame() override;

private:
    void OnToggleStateChanged(bool state);
    void TouchedDungeonDimButton();
    void TouchedPvpDimButton();
    void ArrivedStageEvent(const std::shared_ptr<Stage>& stage);
    static void FindHiddenDungeons(int stageLevel);

    void UpdatedQuestEvent(const std::string& code);
    void UpdateQuestButtonNotiIcon();
    void UpdateEquipButtonNotiIcon();
    void UpdateRuneButtonNotiIcon();
    void UpdateDungeonButtonNotiIcon();
    void UpdateWorldBossButtonNotiIcon();

    std::vector<Handle<Toggle>> tabs;
    Handle<Toggle> storeTab;
    Handle<Node> pages;
    Handle<Node> tabButtons;
    std::vector<Handle<CanvasGroup>> fadeGroups;
    Handle<Node> dungeonDimButton;
    Handle<Node> pvpDimButton;
    Handle<Node> questButtonNotiIcon;
    Handle<Node> equipButtonNotiIcon;
    Handle<Node> runeButtonNotiIcon;
    Handle<Node> dungeonButtonNotiIcon;
    Handle<Node> worldBossButtonNotiIcon;
};
