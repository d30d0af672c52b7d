#pragma once

#include <span>
#include <string_view>

namespace server {

/// What a guild's upgrade costs and gives, level by level. A mark item's level is the number of marks bought.
struct GuildItemRule {
    std::string_view code;
    /// 0: not bought with coin; the kingdom gives its levels.
    int maxLevel;
    double basePrice;
    /// Added to the price with each level.
    double pricePerLevel;
    /// The guild level that the first level needs, and how much more each further level needs; 0 and 0: none.
    int firstRequired;
    int requiredPerLevel;
    double valuePerLevel;
    /// For the mark items: how many marks there are to own.
    int marks;

    double Price(int level) const { return basePrice + pricePerLevel * level; }
    int Required(int level) const { return firstRequired + requiredPerLevel * level; }
    double Value(int level) const { return valuePerLevel * level; }

    /// Null for an unknown code.
    static const GuildItemRule* Find(std::string_view code);
};

inline constexpr GuildItemRule kGuildItemRules[] = {
    {"NormalMark", 160, 300, 0, 0, 0, 0, 161},
    {"ColorMark", 33, 1500, 0, 3, 0, 0, 33},
    {"Leadership", 30, 1000, 1000, 1, 1, 1, 0},
    {"ReturnBonus", 0, 0, 0, 0, 0, 0.05, 0},
};

}  // namespace server
