#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/field/BattleField.h"
#include "engine/time/Clock.h"

inline namespace Datas {
class EquipDice;
class Jewel;
class Material;
class RuneDice;
}  // namespace Datas

/// Plays an absence out as a series of stage attempts that are decided by points instead of fought. It grants what
/// they yield to the live player, moves the player's stage, and writes a log of it.
class OfflineRun {
public:
    struct Line {
        /// Of what was found; the log can be filtered by it.
        int grade = 0;
        std::string text;
    };

    /// The count starts at 0 and includes this, so a run makes one attempt more.
    static constexpr int BackgroundLimitStage = 700;
    /// Above every filter.
    static constexpr int kSummaryGrade = 100;

    /// The log, oldest line first and the summary last.
    static std::vector<Line> Play(DateTime pauseTime);

private:
    /// How the party measures up to a stage's strongest enemy.
    struct Match {
        int survivors = 0;
        /// The survivors' mean offence as a multiple of the enemy's defence.
        double margin = 1;
        double moveSpeed = 1;
    };

    explicit OfflineRun(DateTime pauseTime);

    /// False when the time away has run out before it ends.
    bool Attempt();
    Match MeasureUp(const Stage& stage);
    double SecondsOf(const Match& match) const;
    BattleField::Treasures RollRewards(const Stage& stage) const;
    void Advance();
    void Finish();

    void GrantAll(const BattleField::Treasures& treasures, const Stage& stage, bool isWon);
    std::optional<Line> Grant(const std::shared_ptr<Treasure>& treasure);
    Line GrantJewel(Jewel& jewel);
    Line GrantMaterial(Material& material);
    std::optional<Line> GrantEquip(EquipDice& dice);
    std::optional<Line> GrantRune(const std::shared_ptr<RuneDice>& rune);
    void Summarize();

    BattleField& field;
    const DateTime pauseTime;
    const DateTime now;
    const int startStage;
    const double backFellowSpeed;
    /// Copies of the party. Those who would fall at the stage being tried are dead, and find nothing there.
    BattleField::Heroes backgroundHeroes;
    /// By grade.
    std::vector<bool> isAutoDisEquips;

    DateTime currentDateTime;
    int currentStage;
    /// Failures in a row, each of which makes the next attempt easier, and the stage of the last one.
    int blockCount = 0;
    int blockStageMax = 0;
    /// Attempts made.
    int rewardStageTotal = 0;
    double totalGold = 0;
    int totalMaterialCount = 0;
    int totalEquipCount = 0;
    int totalRuneCount = 0;
    std::vector<Line> lines;
};
