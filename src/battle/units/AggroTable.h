#pragma once

#include <vector>

#include "engine/scene/Handle.h"

class CreatureSprite;

/// How much a unit wants to fight each of the others, from -1 to 1, in the order in which it noticed them.
class AggroTable {
public:
    struct Entry {
        Handle<CreatureSprite> sprite;
        float point = 0;
    };

    /// 0 for a unit that is not in the table.
    float PointOf(const CreatureSprite& sprite) const;
    void Add(CreatureSprite& sprite, float point);
    void Remove(const CreatureSprite& sprite);
    void Clear() { entries.clear(); }

    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

private:
    std::vector<Entry> entries;
};
