/*
 * Decides whether a guild upgrade can be bought and unpacks the marks it holds. The level and
 * price checks read the guild held by GuildManager, not the one named by `guildId`, so they need
 * that guild to be present.
 */
#include "guild/records/GuildItem.h"

#include <ranges>

#include "core/net/RecordType.h"
#include "core/ui/Localization.h"
#include "guild/GuildManager.h"

static const RecordType<GuildItem> kRecordType("Datas.GuildItem");

// With 5 required, level 5 passes and level 4 does not.
bool GuildItem::isRequiredLevel() const {
    return required == 0 || GuildManager::Instance()->guild->level >= required;
}

bool GuildItem::isPriceEnough() const {
    return GuildManager::Instance()->guild->coin >= price;
}

// An item with `maxLevel` 0 never counts as full, so the other three conditions decide alone.
bool GuildItem::CanLevelUp() const {
    return isNotMaxLevel() && isRequiredLevel() && isPriceEnough() && GuildManager::Instance()->IsMasterMe();
}

std::vector<std::string> GuildItem::GetContents() const {
    std::vector<std::string> numbers;
    for (const auto part : std::views::split(contents, ',')) {
        // "3,,7," gives "3" and "7", and an empty text gives no entries.
        if (!part.empty()) numbers.emplace_back(part.begin(), part.end());
    }
    return numbers;
}

std::string GuildItem::GetTitle(std::string_view code) {
    if (code == "NormalMark") return Localization::Format("일반 문장");
    if (code == "ColorMark") return Localization::Format("화려한 문장");
    if (code == "Leadership") return Localization::Format("통솔");
    if (code == "ReturnBonus") return Localization::Format("왕국의 인장");
    return "";
}

void GuildItem::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("guildId", guildId);
    visit("code", code);
    visit("value", value);
    visit("contents", contents);
    visit("level", level);
    visit("maxLevel", maxLevel);
    visit("price", price);
    visit("required", required);
}
