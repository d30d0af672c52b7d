#pragma once

#include <memory>

#include "battle/loot/BagDrop.h"

inline namespace Datas {
class Equip;
}

/// A found item, shown as a token in its grade's colour.
class EquipDrop : public BagDrop {
public:
    static Handle<EquipDrop> Create(std::shared_ptr<Equip> equip, Vec2 position);

    /// The special ability by which the party takes items of that grade apart as it finds them.
    static std::string AutoDisassemblyKey(int grade);
    /// Takes a found item apart, and returns the text that says so.
    static std::string AutoDisassemble(const std::shared_ptr<Equip>& equip);

    void OnGotoBag(bool isCheckFull) override;

private:
    void CheckAutoDisassembly();

    /// Null once it has been dealt with.
    std::shared_ptr<Equip> equip;
    bool isAutoDisassembly = false;
};
