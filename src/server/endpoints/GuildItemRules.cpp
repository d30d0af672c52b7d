#include "server/endpoints/GuildItemRules.h"

#include <algorithm>

namespace server {

const GuildItemRule* GuildItemRule::Find(std::string_view code) {
    const auto rule = std::ranges::find(kGuildItemRules, code, &GuildItemRule::code);
    return rule == std::end(kGuildItemRules) ? nullptr : rule;
}

}  // namespace server
