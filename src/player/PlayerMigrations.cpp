/*
 * Brings a loaded save up to date by running each step whose version is newer than the save's.
 * Migrate reads the saved version once and compares it before each step, so an old save passes
 * through several steps in one go. The helpers write straight into the player's fields and mostly
 * bypass the methods that raise events or save.
 */
#include <algorithm>
#include <array>
#include <charconv>

#include "core/net/QZHttpManager.h"
#include "core/net/ValueText.h"
#include "model/Equip.h"
#include "player/DataManager.h"
#include "player/Player.h"

namespace {

/// Major, minor and patch; what is missing counts as 0.
using Version = std::array<int, 3>;

// Compares by number, not by text, so 2.10.0 is above 2.9.0. A part that cannot be read stays 0,
// and text after its digits is ignored.
Version ParseVersion(std::string_view text) {
    Version version{};
    for (int& number : version) {
        std::from_chars(text.data(), text.data() + text.size(), number);
        const size_t dot = text.find('.');
        text = dot == std::string_view::npos ? "" : text.substr(dot + 1);
    }
    return version;
}

template <class Records>
void RenewKeys(const Records& records) {
    for (const auto& record : records) record->LockProperties();
}

void DropRetiredQuests(Player& player) {
    // Walks through a copy, because erasing from the map being iterated would invalidate the loop.
    for (const auto& [code, value] : TextMap<double>(player.questValues)) {
        if (DataManager::upgradeBases.contains(code)) continue;
        player.questValues.erase(code);
        player.upgradeLevels.erase(code);
    }
}

/// Those who had passed this stage boss before it had a reward get it afterwards.
void GrantLateAccessory(Player& player) {
    constexpr int kStage = 1500;
    if (player.topClearStage < kStage) return;
    if (const auto base = EquipBase::GetRandomEquipBase(EquipBase::kLegendGrade, EquipBase::Type::Acc)) {
        // Pushed straight into the bag, so no event is raised and no save is requested as AddEquip
        // would do.
        player.equips.push_back(std::make_shared<Equip>(*base, 0, kStage, Equip::kRoll, "StgB_1500"));
    }
}

void CountInvestedScrolls(Player& player) {
    // Assigned, not added, so a repeat gives the same total: 100 held and heroes with 30 and 20
    // make 150.
    player.stackedHeroScroll = player.heroScroll;
    for (const auto& hero : player.heroes) player.stackedHeroScroll += hero->stackedHeroScroll;
}

/// The server no longer sends these mails and bosses, except for a few standing mails.
void DropExpiredRewardKeys(Player& player) {
    constexpr int64_t kLastExpiredMail = 7635543;
    constexpr int64_t kFirstLiveWorldBoss = 10549;
    static constexpr int64_t kStandingMails[] = {3778913, 3778914, 3778915, 3778920,
                                                 6901039, 6901040, 6901041, 6901042};
    // The mail limit itself is dropped, whereas the first live world boss below is kept.
    std::erase_if(player.mailRewardedKeys,
                  [](int64_t key) { return key <= kLastExpiredMail && std::ranges::count(kStandingMails, key) == 0; });
    std::erase_if(player.worldBossRewardedKeys, [](int64_t key) { return key < kFirstLiveWorldBoss; });
}

/// The new-user event lasts a week longer, and six kingdom rewards can be taken again.
void ExtendEvents(Player& player) {
    // A date that cannot be read is left as it is.
    if (const auto start = ParseDate(player.eventNewUserFirstTime)) {
        player.eventNewUserFirstTime = DateText(*start + std::chrono::days{7});
    }
    for (const char* key : {"EventKingdom.000.011", "EventKingdom.000.023", "EventKingdom.001.011",
                            "EventKingdom.001.023", "EventKingdom.002.005", "EventKingdom.002.029"}) {
        std::erase(player.eventGottenEventRewardList, key);
    }
}

}  // namespace

void Player::Migrate() {
    const Version saved = ParseVersion(dataVersion.value_or(""));
    const auto isBelow = [&](std::string_view version) { return saved < ParseVersion(version); };
    if (isBelow("1.7.0")) {
        for (const auto& hero : heroes) ReplaceRepeatedPassives(*hero, "HeroSBugFix");
        for (const auto& hero : heroesInStore) ReplaceRepeatedPassives(*hero, "HeroSStoreBugFix");
    }
    if (isBelow("1.5.0")) {
        RefreshHiddenDungeons();
        packageInitTime = AddMonths(QZHttpManager::ServerNow(), -1);
    }
    if (isBelow("1.5.4")) DropRetiredQuests(*this);
    if (isBelow("1.7.0")) {
        GrantLateAccessory(*this);
        // Items and heroes are locked one by one, and the player's own values after them.
        RenewKeys(GetAllEquips());
        RenewKeys(GetAllHeros());
        LockProperties();
    }
    if (isBelow("1.8.7")) {
        AddPetDungeons();
        SortHiddenDungeons();
        RefreshPetStore();
        RefreshSkinStore();
    }
    // Taken from the device, and from then on it sets where the player's days begin.
    if (isBelow("2.0.0")) localHours = DeviceZoneHours();
    if (isBelow("2.0.8")) CountInvestedScrolls(*this);
    if (isBelow("2.3.3")) {
        DropExpiredRewardKeys(*this);
        RenewKeys(GetAllEquips());
    }
    if (isBelow("2.7.0")) ExtendEvents(*this);
}

// Replaces the earlier of two equal passives and keeps the last: in A, B, A the first A goes. If
// no replacement is found, the repeat stays.
void Player::ReplaceRepeatedPassives(Creature& hero, const std::string& logTitle) {
    const std::vector<std::string>& codes = hero.passiveSkillCodes;
    for (size_t index = 0; index < codes.size(); ++index) {
        if (std::find(codes.begin() + index + 1, codes.end(), codes[index]) == codes.end()) continue;
        const auto replacement = SkillBase::GetRandomPassiveSkillBase(codes, hero.creatureBase->classType);
        if (!replacement) continue;
        // Logged before the change, while the old code is still in the list.
        AddLog(logTitle, hero.grade, std::to_string(hero.id) + "." + codes[index] + "." + replacement->code, false);
        hero.ChangePassiveSkill(static_cast<int>(index), replacement->code);
    }
}
