/*
 * Requests ranks, world bosses and mail, and turns each reply into the lists and timestamps that
 * the manager holds. Every reply goes through `Digest`, which runs the accept step on success and
 * yields the code that `Complete` then passes to the caller. The list downloads replace what was
 * held, stamp the time and raise the matching `Player` event, while a rank upload updates the
 * caller's own record in place.
 */
#include "core/app/AccountManager.h"
#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "model/BattleLink.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/MailData.h"
#include "player/records/Rank.h"
#include "player/records/WorldBossInfo.h"
#include "protocol/MailApi.h"
#include "protocol/RankApi.h"
#include "protocol/WorldBossApi.h"

// Each reply is read in full before anything is changed, so that a malformed one changes nothing.

namespace {

template <class Record>
std::vector<std::shared_ptr<Record>> ListItem(const NetworkData& reply, std::string_view name) {
    return reply.items.Get<std::vector<std::shared_ptr<Record>>>(name);
}

/// A list downloaded less than so many minutes ago is not asked for again.
bool IsRecent(DateTime lastDownload, int intervalMinutes) {
    // The stamp is set only after a reply has been accepted, so a failed download does not delay
    // the next try. The limit is inclusive: with 5 minutes, a list stamped 12:00:00 is still
    // recent at 12:05:00.
    return lastDownload + std::chrono::minutes{intervalMinutes} >= Clock::Get().UtcNow();
}

void Complete(const DataManager::Completed& completedAction, int errorCode) {
    // The callbacks default to an empty `std::function`, and calling one of those would throw.
    if (completedAction) Log::Contain([&] { completedAction(errorCode); });
}

void TakeStanding(Rank& own, const Rank& stored) {
    // Copied field by field, so that holders of `own` see the new standing and its other fields
    // survive. A further field that the server decides has to be added here.
    own.previousRanks = stored.previousRanks;
    own.rank = stored.rank;
    own.rankRate = stored.rankRate;
    own.point = stored.point;
    own.floor = stored.floor;
    own.battle = stored.battle;
    own.winStreak = stored.winStreak;
    own.win = stored.win;
    own.lose = stored.lose;
}

}  // namespace

void DataManager::UploadRank(std::shared_ptr<Rank> rank, const std::string& process, double point, bool needRetry,
                             Completed completedAction) {
    // Has to come before the conversion to JSON below, which reads the record as this call leaves
    // it.
    rank->PrepareToServer();
    // Captures by value: the shared pointer keeps the record alive until the reply arrives.
    const auto onReply = [=, this](const NetworkData& reply) {
        const auto accept = [&] {
            TakeStanding(*rank, *reply.items.Get<std::shared_ptr<Rank>>(protocol::SetRank::kRank));
            rank->InitFromServer();
            rankUpdateDateTime = Clock::Get().UtcNow();
            Player::UpdatedRankEvent();
        };
        // `Digest` is evaluated first, so on success the callback already sees the updated record.
        Complete(completedAction, Digest(reply, accept));
    };
    Api::Send<protocol::SetRank>({.rank = ConvertDataToJson(rank), .process = process, .point = point}, onReply,
                                 {.needRetry = needRetry, .showsBusy = true});
}

void DataManager::UpdateRankInfos(bool needRetry, Completed afterAction) {
    const auto onReply = [=, this](const NetworkData& reply) {
        Complete(afterAction, Digest(reply, [&] { AcceptRankInfos(reply); }));
    };
    Api::Send<protocol::GetRankInfos>({}, onReply, {.needRetry = needRetry, .showsBusy = true});
}

void DataManager::AcceptRankInfos(const NetworkData& reply) {
    using Reply = protocol::GetRankInfos;
    const auto seasons = ListItem<RankInfo>(reply, Reply::kRankInfos);
    const auto entries = ListItem<Rank>(reply, Reply::kRanks);
    myPvpType = reply.items.Get<RankInfo::Type>(Reply::kMyPvpType);
    rankInfos.clear();
    ranks.clear();
    for (const auto& season : seasons) rankInfos[season->type] = season;
    for (const auto& entry : entries) {
        // An entry without a season in this reply is dropped, so `ranks` never has a league that
        // `rankInfos` lacks.
        if (!rankInfos.contains(entry->type)) continue;
        if (const auto held = ValueOr(ranks, entry->type)) {
            held->PrepareToServer();
        } else {
            ranks[entry->type] = entry;
            entry->InitFromServer();
        }
    }
    // The other half of that rule: a season without an entry gets a new one. With seasons for two
    // leagues and an entry for one, both maps end up with two leagues.
    for (const auto& [league, season] : rankInfos) {
        if (!ranks.contains(league)) ranks.emplace(league, Rank::CreateAndVerify(*season));
    }
    rankInfosUpdateDateTime = Clock::Get().UtcNow();
    Player::UpdatedRankEvent();
}

std::function<void(const NetworkData&)> DataManager::Accepting(void (DataManager::*accept)(const NetworkData&),
                                                               Completed completedAction) {
    return [=, this](const NetworkData& reply) {
        Complete(completedAction, Digest(reply, [&] { (this->*accept)(reply); }));
    };
}

void DataManager::UpdateWorldBossDatas(int updateIntervalMin, Completed completedAction) {
    // Here the callback runs before this function returns, and no event is raised because the list
    // is unchanged.
    if (IsRecent(worldBossUpdateDateTime, updateIntervalMin)) return Complete(completedAction, 0);
    Api::Send<protocol::GetWorldBossInfos>({}, Accepting(&DataManager::AcceptWorldBosses, std::move(completedAction)));
}

void DataManager::AcceptWorldBosses(const NetworkData& reply) {
    using Reply = protocol::GetWorldBossInfos;
    const auto standings = ListItem<WorldBossRank>(reply, Reply::kWorldBossRanks);
    worldBossInfos = ListItem<WorldBossInfo>(reply, Reply::kWorldBossInfos);
    // Joins standings to bosses by id. A standing whose boss is not listed is ignored, and if two
    // name the same boss, the later one stays.
    for (const auto& standing : standings) {
        for (const auto& boss : worldBossInfos) {
            if (boss->id == standing->infoId) boss->worldBossRank = standing;
        }
    }
    worldBossUpdateDateTime = Clock::Get().UtcNow();
    Player::UpdatedWorldBossEvent();
}

void DataManager::UpdateMailDatas(int updateIntervalMin, Completed completedAction) {
    if (IsRecent(mailUpdateDateTime, updateIntervalMin)) return Complete(completedAction, 0);
    Api::Send<protocol::GetMail>({}, Accepting(&DataManager::AcceptMails, std::move(completedAction)));
}

void DataManager::AcceptMails(const NetworkData& reply) {
    const auto mails = ListItem<MailData>(reply, protocol::GetMail::kMailDatas);
    mailEvents.clear();
    mailDatas.clear();
    for (const auto& mail : mails) {
        if (mail->IsEvent()) {
            // One event is held per reward type, so a later mail of the same type replaces an
            // earlier one. Ordinary mails keep the reply's order.
            mailEvents[mail->rewardType] = mail;
        } else {
            mailDatas.push_back(mail);
        }
    }
    if (!mails.empty()) CheckMailEvents();
    mailUpdateDateTime = Clock::Get().UtcNow();
    Player::UpdatedMailEvent();
}

void DataManager::CheckMailEvents() {
    if (!AccountManager::Instance()->isLogin) return;
    // Walks a copy, because erasing from the map being walked would invalidate the loop. The key
    // passed to `erase` also belongs to the copy.
    for (const auto& [rewardType, notice] : TextMap<std::shared_ptr<MailData>>(mailEvents)) {
        if (notice->IsLive()) continue;
        mailEvents.erase(rewardType);
        Player::UpdatedMailEvent();
    }
    // Read after the ended events are gone, so an expired potion event no longer counts.
    isActivePotionEvent = mailEvents.contains("PotionEvent");
    // One second is enough, since the potion is not counted down while the event lasts.
    BattleLink& battle = BattleLink::Get();
    if (isActivePotionEvent && (player->superPotionRemainTime == 0 || battle.IsActivePotion(false))) {
        battle.AddSuperPotion(1, true);
    }
}
