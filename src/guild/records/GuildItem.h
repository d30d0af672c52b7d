#pragma once

#include <string>
#include <vector>

#include "core/net/QZData.h"

inline namespace Datas {

/// One of a guild's upgrades, which the master buys with the guild's coin.
class GuildItem : public QZData {
public:
    int guildId = 0;
    std::string code;
    /// The effect, such as the share of the town-return bonus.
    double value = 0;
    /// Of the mark items: the numbers of the marks owned, separated by commas.
    std::string contents;
    int level = 0;
    /// 0: not bought with coin.
    int maxLevel = 0;
    /// Guild coin of the next level.
    double price = 0;
    /// Guild level needed; 0 for none.
    int required = 0;

    bool isNotMaxLevel() const { return maxLevel == 0 || level < maxLevel; }
    bool isRequiredLevel() const;
    bool isPriceEnough() const;
    /// Also asks that the player is the guild's master.
    bool CanLevelUp() const;
    /// The numbers of `contents`, empty entries left out.
    std::vector<std::string> GetContents() const;
    /// Translated; "" for a code without a title.
    static std::string GetTitle(std::string_view code);

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
