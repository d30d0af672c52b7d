// The guild endpoints, as `GuildManager` sends them.

#include "core/app/GameManager.h"
#include "core/net/NetworkData.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "guild/GuildManager.h"
#include "player/Player.h"

namespace {

using protocol::Code;

void Run(const GuildManager::SuccessAction& action) {
    if (action) action();
}

}  // namespace

void GuildManager::Post(const std::string& endpoint, const JsonMap& data, bool needRetry, ReplyAction onSuccess,
                        ReplyAction onRefusal) {
    LoadingPanel::Instance()->StartProcess();
    const auto onReply = [onSuccess = std::move(onSuccess),
                          onRefusal = std::move(onRefusal)](const NetworkData& reply) {
        if (reply.errorCode == 0) {
            if (onSuccess) Log::Contain([&] { onSuccess(reply); });
        } else if (onRefusal) {
            Log::Contain([&] { onRefusal(reply); });
        } else if (IsInstanced() && !Instance()->ShowCommonErrorPopup(reply) &&
                   reply.errorCode <= Number(Code::TransportError)) {
            // Lost on the way, perhaps after the server had done it: the player is told, and the pages show the
            // guild as the server has it when they next open.
            Instance()->InitGuildInfoUpdateTime();
            GameManager::ShowNetworkPopup();
        }
        LoadingPanel::Instance()->EndProcess();
    };
    QZHttpManager::Instance()->Request(GameManager::GetServerUrl() + endpoint, data, onReply, needRetry);
}

void GuildManager::UpdateGuildInfo(AfterAction afterAction) {
    const auto onReply = [this, afterAction = std::move(afterAction)](const NetworkData& reply) {
        int code = reply.errorCode;
        if (code == 0 && !Log::Contain([&] { AcceptGuildInfo(reply); })) code = Number(Code::UnreadableReply);
        if (afterAction) afterAction(code);
    };
    QZHttpManager::Instance()->Request(GameManager::GetServerUrl() + "guild/get_guild_info.php", {},
                                       WhileAlive(onReply));
}

void GuildManager::UpdateGuildInfoRetry(float refreshSeconds) {
    const auto age = std::chrono::duration<float>(Clock::Get().UtcNow() - guildInfoUpdateTime).count();
    if (refreshSeconds > 0 && age < refreshSeconds) return;
    LoadingPanel::Instance()->StartProcess();
    UpdateGuildInfo([this, refreshSeconds](int code) {
        if (code != 0) {
            GameManager::ShowNetworkRetryPopup(
                WhileAlive([this, refreshSeconds] { UpdateGuildInfoRetry(refreshSeconds); }));
        }
        LoadingPanel::Instance()->EndProcess();
    });
}

void GuildManager::UpdateRequestedGuilds(SuccessAction successAction) {
    const auto age = std::chrono::duration<float>(Clock::Get().UtcNow() - requestedGuildsUpdateTime).count();
    if (age < RefreshSeconds) return Run(successAction);
    LoadingPanel::Instance()->StartProcess();
    const auto onReply = [this, successAction = std::move(successAction)](const NetworkData& reply) {
        if (reply.errorCode == 0) {
            Log::Contain([&] {
                requestedGuilds = reply.items.GetOr<std::vector<std::shared_ptr<Guild>>>("guilds");
                requestedGuildsUpdateTime = Clock::Get().UtcNow();
            });
        }
        Log::Contain([&] { Run(successAction); });
        LoadingPanel::Instance()->EndProcess();
    };
    QZHttpManager::Instance()->Request(GameManager::GetServerUrl() + "guild/get_requested_guilds.php",
                                       JsonMap().Set("guildId", guild->id), WhileAlive(onReply), true);
}

void GuildManager::CreateGuild(const std::string& name, SuccessAction successAction) {
    Post(
        "guild/create_guild.php", JsonMap().Set("name", name), true,
        [successAction](const NetworkData&) { Run(successAction); },
        [name, successAction](const NetworkData& reply) {
            if (reply.errorCode == Code::GuildNameTaken) {
                QZMsgBox::Show(Localization::Format("다른 길드가 사용하고 있는 이름입니다. 다른 이름을 입력해 주세요"),
                               Localization::Format("알림"));
            } else if (reply.errorCode == Code::GuildStale) {
                // Sent again after a lost reply: the first may have founded it, and then it is paid for now.
                Instance()->UpdateGuildInfo([name, successAction, reply](int errorCode) {
                    GuildManager& manager = *Instance();
                    if (errorCode == 0 && manager.myMemberInfo && manager.IsMasterMe() && manager.guild->name == name) {
                        return Run(successAction);
                    }
                    manager.ShowCommonErrorPopup(reply);
                });
            } else {
                Instance()->ShowCommonErrorPopup(reply);
            }
        });
}

void GuildManager::SaveGuild(const std::string& about, const std::string& notice, bool autoJoin,
                             SuccessAction successAction) {
    const JsonMap data =
        JsonMap().Set("guildId", guild->id).Set("about", about).Set("notice", notice).Set("autoJoin", autoJoin ? 1 : 0);
    Post("guild/set_guild.php", data, true,
         WhileAlive([this, about, notice, autoJoin, successAction](const NetworkData&) {
             guild->about = about;
             guild->notice = notice;
             guild->autoJoin = autoJoin;
             Run(successAction);
             Player::UpdatedGuildInfo();
         }));
}

void GuildManager::SaveGuildMark(const std::string& markCode, SuccessAction successAction) {
    Post("guild/set_guild.php", JsonMap().Set("guildId", guild->id).Set("markCode", markCode), true,
         WhileAlive([this, markCode, successAction](const NetworkData&) {
             guild->markCode = markCode;
             Run(successAction);
             Player::UpdatedGuildInfo();
         }));
}

void GuildManager::DismissMemberRank(int playerId, int guildId, int rank, SuccessAction successAction) {
    Post("guild/dismiss_member_rank.php", JsonMap().Set("guildId", guildId).Set("playerId", playerId).Set("rank", rank),
         true, [successAction](const NetworkData&) { Run(successAction); });
}

void GuildManager::AppointMemberRank(int playerId, int guildId, int rank, SuccessAction successAction) {
    Post(
        "guild/appoint_member_rank.php", JsonMap().Set("guildId", guildId).Set("playerId", playerId).Set("rank", rank),
        true, [successAction](const NetworkData&) { Run(successAction); },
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
        });
}

void GuildManager::OutGuild(int playerId, int guildId, SuccessAction successAction) {
    Post("guild/out_guild.php", JsonMap().Set("guildId", guildId).Set("playerId", playerId), true,
         [successAction](const NetworkData&) { Run(successAction); });
}

void GuildManager::AttendanceGuild(int guildId, SuccessAction successAction) {
    Post("guild/attendance_guild.php", JsonMap().Set("guildId", guildId).Set("localHours", Player::main().localHours),
         true, [successAction](const NetworkData&) { Run(successAction); });
}

void GuildManager::SupportCoin(int guildId, double value, SuccessAction successAction) {
    Post("guild/support_coin.php", JsonMap().Set("guildId", guildId).Set("value", value), true,
         [successAction](const NetworkData&) { Run(successAction); });
}

void GuildManager::LevelUpItem(const GuildItem& item, ReplyAction successAction) {
    Post("guild/levelup_guild_item.php",
         JsonMap().Set("guildId", guild->id).Set("code", item.code).Set("currentLevel", item.level), true,
         std::move(successAction));
}
