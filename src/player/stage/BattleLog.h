#pragma once

#include <cstdint>
#include <string>

#include "core/net/QZData.h"

inline namespace Datas {

class Creature;

/// What one unit did in one fight. It is plain statistics, so it is written without a record key.
class BattleLog : public QZData {
public:
    int64_t heroId = 0;
    std::string code;
    double coolSpd = 0;
    double moveSpd = 0;
    double dmg = 0;
    double heal = 0;
    int64_t atk = 0;
    int64_t cast = 0;
    /// Seconds of cool time used up.
    float cool = 0;

    BattleLog() = default;
    explicit BattleLog(const Creature& creature);

    void Attack() { ++atk; }
    void Cast() { ++cast; }
    void AddCool(float seconds) { cool += seconds; }
    /// A negative amount is healing.
    void AddDamage(double damage);
    void Round();

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
