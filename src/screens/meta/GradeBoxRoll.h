#pragma once

#include <array>
#include <memory>

inline namespace Datas {
class Equip;
}

/// What one grade box holds. Rolling it changes nothing in the player.
class GradeBoxRoll {
public:
    static constexpr size_t kItemCount = 3;
    using Grades = std::array<int, kItemCount>;

    std::array<std::shared_ptr<Equip>, kItemCount> equips;
    /// What the player's pity counter of the base grade becomes.
    int failCount = 0;

    /// `needTopGrade` makes sure of one item two grades above the base, and rules skins out. Throws
    /// `std::out_of_range` for a base grade that has no chance row.
    GradeBoxRoll(bool needTopGrade, int baseGrade);

    /// Draws the grades, and moves the pity counter on.
    static Grades RollGrades(bool needTopGrade, int baseGrade, int& failCount);
    /// The best grade among the items that are not skins, or 0.
    int TopGrade() const;
};
