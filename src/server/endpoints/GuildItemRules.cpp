/*
 * Reads the world's guild item rows into typed rules and finds one by its code. Find calls All on
 * each lookup, so the rules are built anew from the content each time and nothing is cached
 * between calls.
 */
#include "server/endpoints/GuildItemRules.h"

#include <algorithm>

#include "server/content/Content.h"

namespace server {

std::vector<GuildItemRule> GuildItemRule::All(const Content& content) {
    std::vector<GuildItemRule> rules;
    for (const Json& row : content.world.guildItems) {
        // Numbers are read as double; the whole-number fields are then cast to int, which drops
        // any fraction.
        const auto number = [&](const char* name) { return MemberOf(row, name).get<double>(); };
        rules.push_back({
            .code = TextOf(row, "code"),
            .maxLevel = static_cast<int>(number("maxLevel")),
            .price = number("price"),
            .pricePerLevel = number("pricePerLevel"),
            .required = static_cast<int>(number("required")),
            .requiredPerLevel = static_cast<int>(number("requiredPerLevel")),
            .valuePerLevel = number("valuePerLevel"),
            .marks = static_cast<int>(number("marks")),
        });
    }
    return rules;
}

std::optional<GuildItemRule> GuildItemRule::Find(const Content& content, std::string_view code) {
    const std::vector<GuildItemRule> rules = All(content);
    const auto rule = std::ranges::find(rules, code, &GuildItemRule::code);
    // The rule is copied out because the list ends with this call; an unknown code gives an empty
    // optional.
    return rule == rules.end() ? std::nullopt : std::optional(*rule);
}

}  // namespace server
