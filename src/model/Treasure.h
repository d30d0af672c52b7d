#pragma once

#include <string>
#include <utility>

#include "core/net/QZData.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Color.h"

inline namespace Datas {

/// Base of everything that is handed out. It can describe itself before it is rolled, and is rolled once.
class Treasure : public QZData {
public:
    /// As a chance: use the find rate of the party that is fighting.
    static constexpr double kPartyFind = -1;

    double count = 1;
    /// Names its source in the transaction log.
    std::string log;

    Treasure() = default;

    virtual std::string GetName() const { return ""; }
    virtual Color GetColor() const { return Color::White(); }
    virtual std::string GetTitle() const { return ""; }
    virtual std::string GetColorTitle() const;
    /// A material has to be rolled to have a picture.
    virtual Sprite GetIconSprite() { return {}; }
    /// `chance` is the find rate that improves the roll.
    virtual void Dice(double /*chance*/) {}
    virtual bool IsAddableWith(const Treasure&) const { return false; }

    void Fields(FieldVisitor& visit) override;

protected:
    Treasure(double count, std::string log) : count(count), log(std::move(log)) {}
};

}  // namespace Datas
