#pragma once

#include <memory>
#include <string>

#include "core/net/QZData.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/time/Clock.h"
#include "player/Calendar.h"

inline namespace Datas {

/// What every object on the kingdom map has: a cell, an owning guild with its flag, and the end of what it is
/// doing now. Only its kinds `KdResource`, `KdStructure` and `KdUser` travel.
class KdObject : public QZData {
public:
    int id = 0;
    /// 0 for an object of no guild.
    int guildId = 0;
    int x = 0;
    int y = 0;
    std::string guildName;
    /// RRGGBB without the "#".
    std::string flagColor;
    /// The end of the current build, turn, rest, move or loot; not set when it is of the year 2000 or earlier.
    DateTime goal = kLongAgo;

    /// "완료중" for no minutes left, else the minutes rounded up.
    static std::string ConvertSecondsToText(double seconds);
    /// Every character that those texts can hold.
    static std::string TimeTextCharacters();

    Vec2 GetVector() const { return {static_cast<float>(x), static_cast<float>(y)}; }
    bool IsEqualPos(const KdObject& other) const { return x == other.x && y == other.y; }
    /// Opaque white when the flag colour cannot be read.
    Color GetFlagColor() const;
    /// Negative once the goal has passed.
    double GetRemainSecondsToGoal() const;
    bool IsValidGoal() const;
    /// The goal passed at least `gap` and at most 120 seconds ago.
    bool IsGoal(float gap) const;
    virtual std::string GetTimeText() const;

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
