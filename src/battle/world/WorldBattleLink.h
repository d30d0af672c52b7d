#pragma once

#include "model/BattleLink.h"

/// Answers the rules from the world scene, and like the idle link while another scene is shown.
class WorldBattleLink : public BattleLink {
public:
    double GetBattleGoldFind() override;
    double GetBattleEquipFind() override;
    double GetBattleMaterialFind() override;
    bool IsFellowshipStage() override;
    bool IsKingBoss(const Handle<CreatureSprite>& unit) override;
    double GetFirstBossHpRate() override;
    void AddNotificationText(const std::string& text) override;

    bool IsActivePotion(bool isSuper) override;
    void AddSuperPotion(float time, bool isSuper) override;

    void UpdateStackStageLeaderboard() override;
    void UpdateTopStageLeaderboard() override;
    void UpdateTopStageArchivement() override;
    void UpdateEquipGradeCountArchivement() override;
    void UpdateHeroGradeCountArchivement() override;
};
