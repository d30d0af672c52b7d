/*
 * Keeps one entry for each noticed unit in a plain list, searched from the front by sprite.
 */
#include "battle/units/AggroTable.h"

#include <algorithm>

#include "battle/units/CreatureSprite.h"

namespace {

auto IsAbout(const CreatureSprite& sprite) {
    return [&sprite](const AggroTable::Entry& entry) { return entry.sprite == &sprite; };
}

}  // namespace

float AggroTable::PointOf(const CreatureSprite& sprite) const {
    const auto found = std::ranges::find_if(entries, IsAbout(sprite));
    return found == entries.end() ? 0 : found->point;
}

void AggroTable::Add(CreatureSprite& sprite, float point) {
    const auto found = std::ranges::find_if(entries, IsAbout(sprite));
    // A new entry starts at 0 and goes to the end, which keeps the order of notice.
    Entry& entry = found == entries.end() ? entries.emplace_back(Entry{&sprite}) : *found;
    // 0.8 plus 0.5 is held at 1, so a later -0.3 gives 0.7.
    entry.point = std::clamp(entry.point + point, -1.f, 1.f);
}

void AggroTable::Remove(const CreatureSprite& sprite) {
    std::erase_if(entries, IsAbout(sprite));
}
