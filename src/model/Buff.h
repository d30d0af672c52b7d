#pragma once

#include "model/SkillBase.h"

inline namespace Datas {

/// One buff on a creature. The battle makes it, counts it down and removes it.
class Buff : public QZData {
public:
    SkillBase::BuffType type = SkillBase::BuffType::None;
    double value = 0;
    double maxValue = 0;
    float remainTime = 0;

    Buff() = default;
    Buff(SkillBase::BuffType type, double value, double maxValue, float remainTime)
        : type(type), value(value), maxValue(maxValue), remainTime(remainTime) {}

    /// How full its bar is, such as the share of a shield that is left.
    double GetValueRate() const { return maxValue <= 0 ? 0 : value / maxValue; }

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
