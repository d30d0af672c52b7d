#pragma once

#include <memory>

#include "battle/loot/BagDrop.h"

inline namespace Datas {
class RuneDice;
}

/// A found rune, still unopened.
class RuneDrop : public BagDrop {
public:
    static Handle<RuneDrop> Create(std::shared_ptr<RuneDice> runeDice, Vec2 position);

    void OnGotoBag(bool isCheckFull) override;

private:
    /// Null once it has been dealt with.
    std::shared_ptr<RuneDice> runeDice;
};
