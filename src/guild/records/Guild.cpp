/*
 * Registers the guild record under its type name, names its fields for a visitor and looks up a
 * guild's stock by resource number.
 */
#include "guild/records/Guild.h"

#include "core/net/RecordType.h"
#include "core/ui/Localization.h"

static const RecordType<Guild> kRecordType("Datas.Guild");

namespace {

enum ResourceType { Coin = 1, Food = 2, Artifact = 3 };

}  // namespace

std::string Guild::MembersWord() {
    return Localization::Get("GuildMembers", "길드원");
}

// 2 gives the food; an unlisted number such as 4 gives 0, the same as an empty stock.
double Guild::GetResourceValue(int priceType) const {
    switch (priceType) {
        case Coin: return coin;
        case Food: return food;
        case Artifact: return artifact;
        default: return 0;
    }
}

// The strings are the keys a visitor sees, separate from the member names: renaming a member must
// leave its key alone.
void Guild::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("id", id);
    visit("kingdomId", kingdomId);
    visit("exp", exp);
    visit("expMax", expMax);
    visit("expTotal", expTotal);
    visit("level", level);
    visit("name", name);
    visit("coin", coin);
    visit("food", food);
    visit("artifact", artifact);
    visit("about", about);
    visit("notice", notice);
    visit("autoJoin", autoJoin);
    visit("markCode", markCode);
    visit("flagColor", flagColor);
    visit("memberMax", memberMax);
    visit("memberCount", memberCount);
    visit("waitingSeat", waitingSeat);
    visit("activeTime", activeTime);
}
