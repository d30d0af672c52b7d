#pragma once

#include <memory>

inline namespace Datas {
class Creature;
class UpgradeBase;
}  // namespace Datas

/// What it costs to hire a hero and to make it stronger, and those purchases apart from any screen.
class HeroTraining {
public:
    enum class Stat { Attack, Vitality };

    /// In gold.
    static double StatPrice(const Creature& hero, Stat stat, int points);
    /// False when the gold is short.
    static bool BuyStat(Creature& hero, Stat stat, int points);
    /// False at the level cap, or when the scrolls are short.
    static bool BuyLevel(const std::shared_ptr<Creature>& hero);
    /// At the last grade and the level cap, while the cap can still rise.
    static bool CanTranscend(const Creature& hero);
    /// Whether the buff skill has a next level, and the hero the level that it takes.
    static bool CanRaiseBuff(const Creature& hero);
    /// The caller has paid.
    static void RaiseBuff(const std::shared_ptr<Creature>& hero);

    static std::shared_ptr<UpgradeBase> HireRow(const Creature& hero);
    // The hero's own copies of the rows, as it stands now.
    static std::shared_ptr<UpgradeBase> LevelUpRow(const Creature& hero);
    /// Only below the last grade.
    static std::shared_ptr<UpgradeBase> GradeUpRow(const Creature& hero);
    static std::shared_ptr<UpgradeBase> OverLevelRow(const Creature& hero);
};
