#include "guild/GuildScreens.h"

#include "guild/GuildManager.h"

GuildLink::Summary GuildScreens::guild() const {
    const Guild& guild = *GuildManager::Instance()->guild;
    return {guild.name, guild.markCode, guild.level, guild.id};
}

double GuildScreens::GetItemValue(const std::string& code) const {
    const auto& items = GuildManager::Instance()->items;
    const auto item = items.find(code);
    return item == items.end() ? 0 : item->second->value;
}

void GuildScreens::UpdateGuildInfo(std::function<void(int)> afterAction) {
    GuildManager::Instance()->UpdateGuildInfo(std::move(afterAction));
}
