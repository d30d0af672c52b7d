/*
 * Keeps a player's ranking entry in step with the live game and converts it to and from its stored
 * form. CreateAndVerify seeds a new entry, and VerifyAndRebuidPlayerRank then renews its line-up
 * from the current player, either borrowing the live heroes or copying them. The entry is stored
 * with its lists as JSON text: PrepareToServer must run before the record is written, and
 * InitFromServer after it is read. Rebuilding, loading and a change of bonus finish with
 * CalculatePoints.
 */
#include "player/records/Rank.h"

#include "core/app/AccountManager.h"
#include "core/net/RecordType.h"
#include "engine/base/Numbers.h"
#include "model/Equip.h"
#include "player/DataManager.h"
#include "player/GuildLink.h"
#include "player/Player.h"
#include "player/UnitLists.h"
#include "player/records/Account.h"

namespace {

const RecordType<Rank> kRecordType("Datas.Rank");

/// The text may be another player's, so a fault in it must not stop this game.
template <class Value>
void ReadList(const std::string& json, std::vector<Value>& list) {
    if (json.empty()) return;
    try {
        // Parsing goes into a separate vector, so a failure midway cannot leave a half-filled
        // list; an empty array also keeps the old contents.
        auto values = FromJsonText<std::vector<Value>>(json);
        if (!values.empty()) list = std::move(values);
    } catch (const RecordError& error) {
        Log::Warning(std::string("Unreadable list in a ranking entry: ") + error.what());
    }
}

}  // namespace

std::shared_ptr<Rank> Rank::CreateAndVerify(const RankInfo& rankInfo) {
    const Player& player = Player::main();
    const Account& account = *AccountManager::Instance()->account;
    auto entry = std::make_shared<Rank>();
    entry->isIgnore = player.isIgnoreRank;
    entry->type = rankInfo.type;
    entry->num = rankInfo.num;
    entry->accountId = account.id;
    entry->playerId = account.playerId;
    entry->server = account.server;
    entry->userName = player.userName;
    entry->guildName = GuildLink::Get().guild().name;
    if (rankInfo.type != RankInfo::Type::Kingdom) {
        for (const auto& hero : player.heroes) {
            entry->heroList.push_back(hero->SimpleCopy());
            // The size is at least 1 here, so a heroMax of 0 never matches and takes every hero; a
            // heroMax of 3 stops after the third.
            if (std::ssize(entry->heroList) == rankInfo.heroMax) break;
        }
    }
    entry->VerifyAndRebuidPlayerRank();
    return entry;
}

void Rank::VerifyAndRebuidPlayerRank() {
    const auto season = ValueOr(DataManager::Instance()->rankInfos, type);
    // An unknown season leaves the line-up and the points as they were.
    if (!season) return;
    std::vector<std::shared_ptr<Creature>> members = Player::main().heroes;
    // GetHeroById searches the old heroList, so this filter must run before the list is cleared,
    // or no hero would remain.
    std::erase_if(members, [&](const auto& hero) { return !GetHeroById(hero->id); });
    heroList.clear();
    equipList.clear();
    if (type == RankInfo::Type::Kingdom) {
        RebuildKingdomParty(members);
    } else {
        RebuildSnapshot(*season, members);
    }
    CalculatePoints();
}

// The kingdom borrows the heroes themselves; the other leagues fight with copies.
void Rank::RebuildKingdomParty(const std::vector<std::shared_ptr<Creature>>& members) {
    heroList = members;
    for (const auto& hero : heroList) {
        for (const auto& equip : hero->equipDictionarys) {
            if (!equip) continue;
            // These are the items the live heroes wear, not copies, so the change of wearer
            // reaches the running game.
            equip->ChangeHeroId(hero->id);
            equipList.push_back(equip);
        }
    }
    Player::main().UpdateByKingdom(*this);
}

void Rank::RebuildSnapshot(const RankInfo& season, const std::vector<std::shared_ptr<Creature>>& members) {
    for (const auto& hero : members) {
        if (season.CanHero(*this, *hero)) heroList.push_back(hero->SimpleCopy());
    }
    const Player& player = Player::main();
    const auto& preset = player.equipStates.at(player.GetPvpEquipStateIndex(EnumName(type)));
    for (const auto& equip : player.equips) {
        const int64_t wearerId = Player::WearerIn(preset, *equip);
        // heroList already holds the new line-up here, so items worn by heroes left out of it are
        // skipped along with kingdom items.
        if (equip->isKingdom || !GetHeroById(wearerId)) continue;
        // Cloned first, so that changing the wearer leaves the player's own item alone.
        equipList.push_back(equip->Clone<Equip>());
        equipList.back()->ChangeHeroId(wearerId);
    }
    for (const auto& hero : heroList) hero->ResetEquipsFromBag(equipList);
}

void Rank::InitFromServer() {
    isServerData = true;
    isIgnore = Player::main().isIgnoreRank;
    if (playerId == AccountManager::Instance()->account->playerId) {
        const GuildLink::Summary guild = GuildLink::Get().guild();
        userName = Player::main().userName;
        guildName = guild.name;
        guildCode = guild.markCode;
        guildLevel = guild.level;
    }
    ReadList(heroes, heroList);
    ReadList(equips, equipList);
    // ReadList keeps the old contents on empty text, so without this clear a second load could
    // show stale ranks.
    previousRankList.clear();
    ReadList(previousRanks, previousRankList);
    // Items are initialised before the heroes, which are given them in ResetEquipsFromBag below.
    for (const auto& equip : equipList) {
        equip->Init();
        equip->CalculateAbility();
    }
    for (const auto& hero : heroList) {
        hero->battleBonus = bonus;
        hero->Init();
        hero->ResetEquipsFromBag(equipList);
    }
    CalculatePoints();
}

void Rank::PrepareToServer() {
    heroes = DataManager::ConvertDataToJson(heroList);
    equips = DataManager::ConvertDataToJson(equipList);
    previousRanks = DataManager::ConvertDataToJson(previousRankList);
}

void Rank::CalculatePoints() {
    offensivePoint = defencePoint = 0;
    for (const auto& hero : heroList) {
        // Fellowship mode is switched off before the points are read, and is not switched back
        // here.
        hero->SetFellowshipMode(false);
        offensivePoint += hero->offensivePoint;
        defencePoint += hero->defencePoint;
    }
}

void Rank::SetBattleBonus(float battleBonus) {
    bonus = battleBonus;
    for (const auto& hero : heroList) hero->battleBonus = bonus;
    CalculatePoints();
}

std::shared_ptr<Creature> Rank::GetHeroById(int64_t id) const {
    return FindById(heroList, id);
}

float Rank::GetPvpWinPercent() const {
    // The sum is taken as a double, which rules out integer division and overflow; 2 wins and 1
    // loss give 66.666..., rounded to 66.7.
    const double fights = static_cast<double>(win) + lose;
    return fights == 0 ? 0 : static_cast<float>(RoundDecimals(win / fights * 100, 1));
}

void Rank::Fields(FieldVisitor& visit) {
    QZData::Fields(visit);
    visit("type", type);
    visit("num", num);
    visit("accountId", accountId);
    visit("playerId", playerId);
    visit("server", server);
    visit("userName", userName);
    visit("guildName", guildName);
    visit("guildCode", guildCode);
    visit("guildLevel", guildLevel);
    visit("isIgnore", isIgnore);
    visit("rank", rank);
    visit("rankRate", rankRate);
    visit("floor", floor);
    visit("point", point);
    visit("battle", battle);
    visit("win", win);
    visit("lose", lose);
    visit("winStreak", winStreak);
    visit("heroes", heroes);
    visit("equips", equips);
    visit("previousRanks", previousRanks);
    visit("curEnemyIds", curEnemyIds);
    visit("saveTime", saveTime);
    visit("offensivePoint", offensivePoint);
    visit("defencePoint", defencePoint);
    visit("battleBonus", bonus);
}
