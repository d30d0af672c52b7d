#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "server/Json.h"

namespace server {

struct Content;

/// What a guild's upgrade costs and gives, level by level, as `content/world/guildItems.json` has it. A mark item's
/// level is the number of marks bought.
struct GuildItemRule {
    std::string code;
    /// 0: not bought with coin; the kingdom gives its levels.
    int maxLevel = 0;
    double price = 0;
    /// Added to the price with each level.
    double pricePerLevel = 0;
    /// The guild level that the first level needs, and how much more each further level needs; 0 and 0: none.
    int required = 0;
    int requiredPerLevel = 0;
    double valuePerLevel = 0;
    /// For the mark items: how many marks there are to own.
    int marks = 0;

    double Price(int level) const { return price + pricePerLevel * level; }
    int Required(int level) const { return required + requiredPerLevel * level; }
    double Value(int level) const { return valuePerLevel * level; }

    static std::vector<GuildItemRule> All(const Content& content);
    static std::optional<GuildItemRule> Find(const Content& content, std::string_view code);
};

}  // namespace server
