#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/net/NetworkData.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/LoadingPanel.h"
#include "model/BattleLink.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/MailData.h"
#include "player/records/Rank.h"
#include "player/records/WorldBossInfo.h"

// Each reply is read in full before anything is changed, so that a malformed one changes nothing.

namespace {

template <class Record>
std::vector<std::shared_ptr<Record>> ListItem(const NetworkData& reply, std::string_view name) {
    return reply.items.Get<std::vector<std::shared_ptr<Record>>>(name);
}

void Complete(const DataManager::Completed& completedAction, int errorCode) {
    if (completedAction) Log::Contain([&] { completedAction(errorCode); });
}

void TakeStanding(Rank& own, const Rank& stored) {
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
    rank->PrepareToServer();
    JsonMap request;
    request.Set("rank", ConvertDataToJson(rank)).Set("process", process).Set("point", point);
    LoadingPanel::Instance()->StartProcess();
    const auto onReply = [=, this](const NetworkData& reply) {
        const auto accept = [&] {
            TakeStanding(*rank, *reply.items.Get<std::shared_ptr<Rank>>("rank"));
            rank->InitFromServer();
            rankUpdateDateTime = Clock::Get().UtcNow();
            Player::UpdatedRankEvent();
        };
        Complete(completedAction, Digest(reply, accept));
        LoadingPanel::Instance()->EndProcess();
    };
    QZHttpManager::Instance()->Request(GameManager::GetServerUrl() + "set_rank_v6.php", request, onReply, needRetry);
}

void DataManager::UpdateRankInfos(bool needRetry, Completed afterAction) {
    LoadingPanel::Instance()->StartProcess();
    const auto onReply = [=, this](const NetworkData& reply) {
        Complete(afterAction, Digest(reply, [&] { AcceptRankInfos(reply); }));
        LoadingPanel::Instance()->EndProcess();
    };
    QZHttpManager::Instance()->Request(GameManager::GetServerUrl() + "get_rankInfos_v4.php", {}, onReply, needRetry);
}

void DataManager::AcceptRankInfos(const NetworkData& reply) {
    const auto seasons = ListItem<RankInfo>(reply, "rankInfos");
    const auto entries = ListItem<Rank>(reply, "ranks");
    myPvpType = reply.items.Get<RankInfo::Type>("myPvpType");
    rankInfos.clear();
    ranks.clear();
    for (const auto& season : seasons) rankInfos[season->type] = season;
    for (const auto& entry : entries) {
        if (!rankInfos.contains(entry->type)) continue;
        if (const auto held = ValueOr(ranks, entry->type)) {
            held->PrepareToServer();
        } else {
            ranks[entry->type] = entry;
            entry->InitFromServer();
        }
    }
    for (const auto& [league, season] : rankInfos) {
        if (!ranks.contains(league)) ranks.emplace(league, Rank::CreateAndVerify(*season));
    }
    rankInfosUpdateDateTime = Clock::Get().UtcNow();
    Player::UpdatedRankEvent();
}

void DataManager::Download(const char* endpoint, DateTime lastDownload, int intervalMinutes,
                           void (DataManager::*accept)(const NetworkData&), Completed completedAction) {
    if (lastDownload + std::chrono::minutes{intervalMinutes} >= Clock::Get().UtcNow()) {
        return Complete(completedAction, 0);
    }
    const auto onReply = [=, this](const NetworkData& reply) {
        Complete(completedAction, Digest(reply, [&] { (this->*accept)(reply); }));
    };
    QZHttpManager::Instance()->Request(GameManager::GetServerUrl() + endpoint, {}, onReply);
}

void DataManager::UpdateWorldBossDatas(int updateIntervalMin, Completed completedAction) {
    Download("get_world_boss_infos.php", worldBossUpdateDateTime, updateIntervalMin, &DataManager::AcceptWorldBosses,
             std::move(completedAction));
}

void DataManager::AcceptWorldBosses(const NetworkData& reply) {
    const auto standings = ListItem<WorldBossRank>(reply, "worldBossRanks");
    worldBossInfos = ListItem<WorldBossInfo>(reply, "worldBossInfos");
    for (const auto& standing : standings) {
        for (const auto& boss : worldBossInfos) {
            if (boss->id == standing->infoId) boss->worldBossRank = standing;
        }
    }
    worldBossUpdateDateTime = Clock::Get().UtcNow();
    Player::UpdatedWorldBossEvent();
}

void DataManager::UpdateMailDatas(int updateIntervalMin, Completed completedAction) {
    Download("get_mail_v2.php", mailUpdateDateTime, updateIntervalMin, &DataManager::AcceptMails,
             std::move(completedAction));
}

void DataManager::AcceptMails(const NetworkData& reply) {
    const auto mails = ListItem<MailData>(reply, "mailDatas");
    mailEvents.clear();
    mailDatas.clear();
    for (const auto& mail : mails) {
        if (mail->IsEvent()) {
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
    for (const auto& [rewardType, notice] : TextMap<std::shared_ptr<MailData>>(mailEvents)) {
        if (notice->IsLive()) continue;
        mailEvents.erase(rewardType);
        Player::UpdatedMailEvent();
    }
    isActivePotionEvent = mailEvents.contains("PotionEvent");
    // One second is enough, since the potion is not counted down while the event lasts.
    BattleLink& battle = BattleLink::Get();
    if (isActivePotionEvent && (player->superPotionRemainTime == 0 || battle.IsActivePotion(false))) {
        battle.AddSuperPotion(1, true);
    }
}
