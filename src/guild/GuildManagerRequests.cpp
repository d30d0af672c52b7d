// The guild endpoints, as `GuildManager` sends them.

#include "core/app/GameManager.h"
#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "guild/GuildManager.h"
#include "player/Player.h"
#include "protocol/GuildApi.h"

namespace {

using protocol::Code;

/// The guild's changes are sent again after a network failure, behind the busy sign.
const Api::Options kGuildRequest{.needRetry = true, .showsBusy = true};

// Callers may leave the action out, and calling an empty std::function throws.
void Run(const GuildManager::SuccessAction& action) {
    if (action) action();
}

}  // namespace

// The returned step is static and holds no manager, so it can run after the manager has gone;
// hence the IsInstanced check before the common popup.
GuildManager::ReplyAction GuildManager::Replies(ReplyAction onSuccess, ReplyAction onRefusal) {
    return [onSuccess = std::move(onSuccess), onRefusal = std::move(onRefusal)](const NetworkData& reply) {
        if (reply.errorCode == 0) {
            if (onSuccess) onSuccess(reply);
        } else if (onRefusal) {
            // A handler given here takes over the whole refusal: neither the common popup nor the
            // network popup follows unless the handler shows it.
            onRefusal(reply);
        } else if (IsInstanced() && !Instance()->ShowCommonErrorPopup(reply) &&
                   reply.errorCode <= Number(Code::TransportError)) {
            // Lost on the way, perhaps after the server had done it: the player is told, and the pages show the
            // guild as the server has it when they next open.
            Instance()->InitGuildInfoUpdateTime();
            GameManager::ShowNetworkPopup();
        }
    };
}

// Downloads the whole guild without an age check and reports the outcome as a code, 0 meaning that
// the new state has been taken in.
void GuildManager::UpdateGuildInfo(AfterAction afterAction) {
    const auto onReply = [this, afterAction = std::move(afterAction)](const NetworkData& reply) {
        int code = reply.errorCode;
        // A reply can arrive well and still be unreadable. AcceptGuildInfo then throws, Contain
        // reports the failure, and the caller gets UnreadableReply instead of a false success.
        if (code == 0 && !Log::Contain([&] { AcceptGuildInfo(reply); })) code = Number(Code::UnreadableReply);
        if (afterAction) afterAction(code);
    };
    Api::Send<protocol::GetGuildInfo>({}, WhileAlive(onReply));
}

void GuildManager::UpdateGuildInfoRetry(float refreshSeconds) {
    const auto age = std::chrono::duration<float>(Clock::Get().UtcNow() - guildInfoUpdateTime).count();
    // 0 forces a download. With 60, a guild loaded 45 seconds ago is kept and one loaded 75
    // seconds ago is downloaded; after InitGuildInfoUpdateTime the age is counted from the year
    // 2000 and is past any usual limit. Returning before StartProcess keeps the loading calls in
    // pairs.
    if (refreshSeconds > 0 && age < refreshSeconds) return;
    LoadingPanel::Instance()->StartProcess();
    UpdateGuildInfo([this, refreshSeconds](int code) {
        if (code != 0) {
            // A failure has not moved guildInfoUpdateTime, so the retry passes the age check again
            // with the same limit.
            GameManager::ShowNetworkRetryPopup(
                WhileAlive([this, refreshSeconds] { UpdateGuildInfoRetry(refreshSeconds); }));
        }
        // Runs after success and failure alike, to match the StartProcess above; a retry starts
        // its own pair.
        LoadingPanel::Instance()->EndProcess();
    });
}

void GuildManager::UpdateRequestedGuilds(SuccessAction successAction) {
    const auto age = std::chrono::duration<float>(Clock::Get().UtcNow() - requestedGuildsUpdateTime).count();
    // A list younger than RefreshSeconds is used as it is, and the action then runs at once,
    // before this method returns.
    if (age < RefreshSeconds) return Run(successAction);
    const auto onReply = [this, successAction = std::move(successAction)](const NetworkData& reply) {
        if (reply.errorCode == 0) {
            // The list and its stamp change together: if the list cannot be read, the old one
            // stays with its old stamp, and the next call asks the server again.
            Log::Contain([&] {
                requestedGuilds =
                    reply.items.GetOr<std::vector<std::shared_ptr<Guild>>>(protocol::GetRequestedGuilds::kGuilds);
                requestedGuildsUpdateTime = Clock::Get().UtcNow();
            });
        }
        // Runs after a refusal too, so the caller can go on with the list held so far.
        Run(successAction);
    };
    Api::Send<protocol::GetRequestedGuilds>({.guildId = guild->id}, WhileAlive(onReply),
                                            {.needRetry = true, .showsBusy = true});
}

// Founds a guild and treats two refusals on its own: a taken name, which asks for another one, and
// a stale guild, which may in truth be a success. The request is sent again after a network
// failure, so the server may see it twice.
void GuildManager::CreateGuild(const std::string& name, SuccessAction successAction) {
    Api::Send<protocol::CreateGuild>(
        {.name = name},
        Replies([successAction](const NetworkData&) { Run(successAction); },
                [name, successAction](const NetworkData& reply) {
                    if (reply.errorCode == Code::GuildNameTaken) {
                        QZMsgBox::Show(
                            Localization::Format("다른 길드가 사용하고 있는 이름입니다. 다른 이름을 입력해 주세요"),
                            Localization::Format("알림"));
                    } else if (reply.errorCode == Code::GuildStale) {
                        // Sent again after a lost reply: the first may have founded it, and then it is paid for now.
                        Instance()->UpdateGuildInfo([name, successAction, reply](int errorCode) {
                            // Three signs together prove that the earlier attempt worked: the
                            // download succeeded, the player is the master, and the guild bears
                            // the wanted name. If the first request founds the guild but its reply
                            // is lost, the second gets GuildStale, and this check still leads to
                            // successAction.
                            GuildManager& manager = *Instance();
                            if (errorCode == 0 && manager.myMemberInfo && manager.IsMasterMe() &&
                                manager.guild->name == name) {
                                return Run(successAction);
                            }
                            // Shows the first refusal, not the result of the download. The reply
                            // is captured by value because this step runs after the handler that
                            // received it has returned.
                            manager.ShowCommonErrorPopup(reply);
                        });
                    } else {
                        Instance()->ShowCommonErrorPopup(reply);
                    }
                }),
        kGuildRequest);
}

void GuildManager::SaveGuild(const std::string& about, const std::string& notice, bool autoJoin,
                             SuccessAction successAction) {
    Api::Send<protocol::SetGuild>(
        {.guildId = guild->id, .about = about, .notice = notice, .autoJoin = autoJoin ? 1 : 0},
        Replies(WhileAlive([this, about, notice, autoJoin, successAction](const NetworkData&) {
            // The held guild changes after the server has agreed, so a refusal leaves the old
            // texts on the screens.
            guild->about = about;
            guild->notice = notice;
            guild->autoJoin = autoJoin;
            // The caller's step runs before the event, so it is done by the time the listening
            // screens read the new values.
            Run(successAction);
            Player::UpdatedGuildInfo();
        })),
        kGuildRequest);
}

void GuildManager::SaveGuildMark(const std::string& markCode, SuccessAction successAction) {
    // The same endpoint as in SaveGuild, with just the mark filled in; about, notice and autoJoin
    // are not set here.
    Api::Send<protocol::SetGuild>({.guildId = guild->id, .markCode = markCode},
                                  Replies(WhileAlive([this, markCode, successAction](const NetworkData&) {
                                      guild->markCode = markCode;
                                      Run(successAction);
                                      Player::UpdatedGuildInfo();
                                  })),
                                  kGuildRequest);
}

// Does not touch the held members. The rows of the member list download the guild afterwards to
// get the new ranks.
void GuildManager::DismissMemberRank(int playerId, int guildId, int rank, SuccessAction successAction) {
    protocol::DismissMemberRank::Body body;
    body.guildId = guildId;
    body.playerId = playerId;
    body.rank = rank;
    Api::Send<protocol::DismissMemberRank>(body, Replies([successAction](const NetworkData&) { Run(successAction); }),
                                           kGuildRequest);
}

void GuildManager::AppointMemberRank(int playerId, int guildId, int rank, SuccessAction successAction) {
    protocol::AppointMemberRank::Body body;
    body.guildId = guildId;
    body.playerId = playerId;
    body.rank = rank;
    // Two refusals concern where the member stands in the kingdom and get their own texts, since
    // the common popup does not know these codes; the rest is passed on to it.
    Api::Send<protocol::AppointMemberRank>(
        body,
        Replies([successAction](const NetworkData&) { Run(successAction); },
                [](const NetworkData& reply) {
                    if (reply.errorCode == Code::MemberNotAtHand) {
                        QZMsgBox::Show(Localization::Format(
                            "해당 길드원은 왕국에서 당신과 같은 위치에 있거나 길드 영토 안에 있어야 합니다."));
                    } else if (reply.errorCode == Code::MemberExposed) {
                        QZMsgBox::Show(
                            Localization::Format("해당 길드원은 왕국에서 다른 길드의 구성원과 떨어져 있어야 합니다."));
                    } else {
                        Instance()->ShowCommonErrorPopup(reply);
                    }
                }),
        kGuildRequest);
}

// Serves both leaving and expelling: playerId is the player's own id in the first case and another
// member's in the second.
void GuildManager::OutGuild(int playerId, int guildId, SuccessAction successAction) {
    Api::Send<protocol::OutGuild>({.guildId = guildId, .playerId = playerId},
                                  Replies([successAction](const NetworkData&) { Run(successAction); }), kGuildRequest);
}

void GuildManager::AttendanceGuild(int guildId, SuccessAction successAction) {
    protocol::AttendanceGuild::Body body;
    body.guildId = guildId;
    // The same offset by which UpdateTodayLogs tells one day from the next. isAttendanced is not
    // set here; it follows from the logs of a later download.
    body.localHours = Player::main().localHours;
    Api::Send<protocol::AttendanceGuild>(body, Replies([successAction](const NetworkData&) { Run(successAction); }),
                                         kGuildRequest);
}

// The held guild keeps its old values after a success, so a caller that wants to show the effect
// has to see to a download or an update.
void GuildManager::SupportCoin(int guildId, double value, SuccessAction successAction) {
    protocol::SupportCoin::Body body;
    body.guildId = guildId;
    body.value = value;
    Api::Send<protocol::SupportCoin>(body, Replies([successAction](const NetworkData&) { Run(successAction); }),
                                     kGuildRequest);
}

// Sends the level that the given item has before the raise. Unlike most requests here it hands the
// whole reply to the caller, and it does not change the held item itself.
void GuildManager::LevelUpItem(const GuildItem& item, ReplyAction successAction) {
    protocol::LevelUpGuildItem::Body body;
    body.guildId = guild->id;
    body.code = item.code;
    body.currentLevel = item.level;
    Api::Send<protocol::LevelUpGuildItem>(body, Replies(std::move(successAction)), kGuildRequest);
}
