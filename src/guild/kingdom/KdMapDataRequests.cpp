/*
 * Downloads a kingdom season's map and its objects, sends the player's actions and decides when
 * the objects must be downloaded again. A map reply goes through InstallSeasonMap, which sets the
 * season that the object request then carries. An action passes MayAct, is stamped and sent, and
 * on success ActionReply downloads the objects and tells other players the cell by chat. Their
 * chat commands only set needUpdate, which the goal check polls before it asks for a download.
 * lastUpdatedTime ties these paths together: it limits UpdateDatas, filters out old commands and
 * shows when the data is stale.
 */
#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/base/Log.h"
#include "engine/base/Numbers.h"
#include "guild/GuildManager.h"
#include "guild/chat/ChatManager.h"
#include "guild/chat/ChatSocketManager.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/records/Guild.h"
#include "player/Player.h"
#include "player/stage/Stage.h"
#include "protocol/KingdomApi.h"

namespace {

constexpr float kMapTimeoutSeconds = 30;
constexpr double kStaleSeconds = 600;
// SyncCommand begins a command with this word and ReceivedChatCommand knows one by it, so both
// ends must share it.
constexpr const char* kSyncCode = "KdSync";
/// An action is sent again after a network failure, behind the busy sign.
const Api::Options kActionRequest{.needRetry = true, .showsBusy = true};

/// A part of a sync command as a whole number; none unless the whole part is a number.
std::optional<int> WholeNumber(std::string_view text) {
    // from_chars takes no leading blank or plus sign, so " 5" gives none, and so does an empty
    // part. It does read "inf" and "nan", which is why the finite check comes before ToInt.
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return ToInt(value);
}

std::vector<std::string_view> SplitAtCommas(std::string_view text) {
    std::vector<std::string_view> parts;
    size_t from = 0;
    while (true) {
        const size_t comma = text.find(',', from);
        // Without a further comma the count is still huge, and substr cuts it to the rest of the
        // text. "KdSync,3,4" gives three parts, a closing comma gives an empty last part, and
        // empty text gives one empty part.
        parts.push_back(text.substr(from, comma - from));
        if (comma == std::string_view::npos) return parts;
        from = comma + 1;
    }
}

void EndBusy() {
    // Closes the busy sign that LoadSeasonMap or UpdateDatas opened. The reply handlers call it
    // before they look at the reply, so an early return there cannot leave the sign open.
    LoadingPanel::Instance()->EndProcess();
}

}  // namespace

bool KdMapData::IsHostedChat() {
    // The hosted chat is used while this admin setting is off. The answer picks the chat that
    // SendChatCommand writes to and whether the retain is taken.
    return !AccountManager::Instance()->IsAdminSettingOn("kelvorinServer2.3.7");
}

void KdMapData::OnActivated() {
    // The hosted chat stays connected while the kingdom is open, so that other players' news arrives.
    if (IsHostedChat() && ChatManager::IsInstanced()) ChatManager::Instance()->AddRetain(Handle<Node>(&node()));
    Listen(Player::ReceivedChatCommand, &KdMapData::ReceivedChatCommand);
    Listen(Player::VictoryStageEvent, &KdMapData::VictoryStageEvent);
    Listen(Player::DefeatStageEvent, &KdMapData::DefeatStageEvent);
    // A setting that is missing or not a number leaves refreshTime as it was.
    if (const auto refresh = WholeNumber(AccountManager::Instance()->AdminSetting("kingdomRefresh"))) {
        refreshTime = *refresh;
    }
    // The check may start before the map is there; it then waits in steps of three seconds until
    // loadedSeasonMap is true.
    goalCheck = StartTask(StartGoalCheck());
}

void KdMapData::OnDeactivated() {
    // Gives back the retain taken in OnActivated, under the same node handle.
    if (IsHostedChat() && ChatManager::IsInstanced()) ChatManager::Instance()->RemoveRetain(Handle<Node>(&node()));
}

// A sound map is square, has a height for every cell and uses only tile ids that KdTileBase knows.
// For 40 columns, each column of both grids must hold 40 cells. Code that indexes both grids with
// the same x and y relies on this. Two empty grids pass, since there is no column to check.
bool KdMapData::IsSoundMap(const Grid& tileIds, const Grid& heights) {
    if (tileIds.size() != heights.size()) return false;
    for (size_t x = 0; x < tileIds.size(); ++x) {
        if (tileIds[x].size() != tileIds.size() || heights[x].size() != tileIds.size()) return false;
        if (!std::ranges::all_of(tileIds[x], KdTileBase::HasBase)) return false;
    }
    return true;
}

void KdMapData::LoadSeasonMap(int requestedSeason) {
    // Cleared before the request, so that the goal check idles until InstallSeasonMap sets it
    // again.
    loadedSeasonMap = false;
    LoadingPanel::Instance()->StartProcess();
    const auto onReply = [this, requestedSeason](const NetworkData& reply) {
        EndBusy();
        ReceiveSeasonMap(requestedSeason, reply);
    };
    Api::Send<protocol::GetMap>({.season = requestedSeason}, WhileAlive(onReply),
                                {.needRetry = true, .timeout = kMapTimeoutSeconds});
}

// A positive code goes to the common popup, an installed map leads on to its objects, and what
// remains, a negative code or an unfit reply, offers the same download again.
void KdMapData::ReceiveSeasonMap(int requestedSeason, const NetworkData& reply) {
    // A refusal would only be given again, so it takes the refusals' way, such as a guild download for a player who
    // has left the guild.
    if (reply.errorCode > 0) return ShowCommonErrorPopup(reply.errorCode);
    // The objects are asked for only after the map, because their request carries the season that
    // InstallSeasonMap took from the reply. The -1 makes UpdateDatas skip its age limit.
    if (InstallSeasonMap(reply)) return UpdateDatas(-1);
    // Without its map the kingdom would stay empty for good, so the player may download it again.
    GameManager::ShowNetworkRetryPopup(WhileAlive([this, requestedSeason] { LoadSeasonMap(requestedSeason); }));
}

bool KdMapData::InstallSeasonMap(const NetworkData& reply) {
    // A reply that lacks a part or whose grids do not fit is a failed download.
    if (reply.errorCode != 0) return false;
    using Reply = protocol::GetMap;
    if (!reply.items.Contains(Reply::kRankInfo) || !reply.items.Contains(Reply::kMap) ||
        !reply.items.Contains(Reply::kHigh))
        return false;
    // The parts are read into locals and checked before a member changes, so a refused reply
    // leaves rankInfo, season and the grids as they were.
    auto newRankInfo = reply.items.Get<std::shared_ptr<RankInfo>>(Reply::kRankInfo);
    Grid newMap = reply.items.Get<Grid>(Reply::kMap);
    Grid newHigh = reply.items.Get<Grid>(Reply::kHigh);
    if (!newRankInfo || !IsSoundMap(newMap, newHigh)) return false;
    rankInfo = newRankInfo;
    season = rankInfo->num;
    InitMapData(std::move(newMap), std::move(newHigh));
    // Set last, because the goal check uses rankInfo as soon as this is true.
    loadedSeasonMap = true;
    return true;
}

void KdMapData::UpdateDatas(float periodSeconds) {
    // Data no older than the period is kept: with a period of 10, data 10 seconds old stays and
    // data 11 seconds old is downloaded again. A period of -1 lets even data of this moment be
    // replaced. AcceptDatas renews the time, so a failed download does not hold back the next one.
    if (SecondsBetween(lastUpdatedTime, QZHttpManager::ServerNow()) <= periodSeconds) return;
    LoadingPanel::Instance()->StartProcess();
    const auto onReply = [this](const NetworkData& reply) {
        EndBusy();
        // The object may be alive but inactive when the reply comes; the busy sign has then ended,
        // and the data is dropped.
        if (IsActive()) ReceiveDatas(reply);
    };
    Api::Send<protocol::GetDatas>({.season = season}, WhileAlive(onReply));
}

void KdMapData::ReceiveDatas(const NetworkData& reply) {
    if (reply.errorCode != 0) return ShowCommonErrorPopup(reply.errorCode);
    // A reply without the objects would leave the map as it was before the player's last action.
    if (!AcceptDatas(reply)) ShowCommonErrorPopup(Number(protocol::Code::UnreadableReply));
}

// False means that a part of the reply is missing. True means that the reply was dealt with, which
// includes the case where the player is not among its users.
bool KdMapData::AcceptDatas(const NetworkData& reply) {
    using Reply = protocol::GetDatas;
    const JsonMap& items = reply.items;
    for (const std::string_view part :
         {Reply::kResources, Reply::kStructures, Reply::kUsers, Reply::kGuild, Reply::kLogs}) {
        // The parts are checked before anything is installed, so the guild, the units and the map
        // objects change together or not at all.
        if (!items.Contains(part)) return false;
    }
    auto users = items.Get<List<KdUser>>(Reply::kUsers);
    const int memberId = GuildManager::Instance()->myMemberInfo->id;
    const auto mine = std::ranges::find(users, memberId, &KdUser::memberId);
    // Nothing is installed and lastUpdatedTime stays. Returning true keeps ReceiveDatas from
    // showing a second popup over this box.
    if (mine == users.end()) {
        QZMsgBox::Show(
            Localization::Format("알수없는 오류가 발생하였습니다. '설정>오류신고'기능으로 문의메일 부탁드립니다"), "");
        return true;
    }
    GuildManager::Instance()->SetGuild(items.Get<std::shared_ptr<Guild>>(Reply::kGuild));
    // Must come before the list is moved into InitObjects, because mine points into that list.
    myUserInfo = *mine;
    InitObjects(items.Get<List<KdResource>>(Reply::kResources), items.Get<List<KdStructure>>(Reply::kStructures),
                std::move(users), items.Get<List<KdLog>>(Reply::kLogs));
    lastUpdatedTime = QZHttpManager::ServerNow();
    // The old check is stopped first, so that two do not run side by side after a download that it
    // did not ask for. The new one clears needUpdate, as this data covers the earlier news. The
    // map editor turns play mode off for its preview, and no new check starts then.
    if (isPlayMode) {
        goalCheck.Stop();
        goalCheck = StartTask(StartGoalCheck());
    }
    UpdatedDataAction();
    return true;
}

void KdMapData::RequestGuildStocks(std::function<void()> then) {
    // A handle is held instead of using WhileAlive, because then must also run after an error or
    // when this object is gone; only the learning of the stocks is skipped.
    const auto onReply = [self = Handle<KdMapData>(this), then = std::move(then)](const NetworkData& reply) {
        if (self && reply.errorCode == 0) {
            Log::Contain([&] {
                self->LearnGuildStocks(
                    reply.items.Get<std::vector<std::shared_ptr<Guild>>>(protocol::GetKingdomRankList::kGuilds));
            });
        }
        if (then) then();
    };
    Api::Send<protocol::GetKingdomRankList>({.season = season, .guildId = GuildManager::Instance()->guild->id},
                                            onReply);
}

bool KdMapData::MayAct(const std::string& action) {
    // The results of a battle pass in any state, because they are sent when the battle stage ends.
    // Other actions need a unit whose status allows them.
    if (action == "Win" || action == "Lose" || myUserInfo->CanActionStatus()) return true;
    QZMsgBox::Show(Localization::Format("전투 또는 부활 상태에서 할 수 없는 행동입니다."), "",
                   WhileAlive([this](bool) { UpdateDatas(-1); }));
    return false;
}

void KdMapData::Stamp(protocol::UnitAction& action) const {
    action.season = season;
    // Drawn once for each request, before the body is handed to Api::Send.
    action.actionId = NextActionId();
}

std::function<void(const NetworkData&)> KdMapData::ActionReply(Vec2 syncCell,
                                                               std::function<void(const NetworkData&)> completedAction,
                                                               std::function<void(int)> refusedAction) {
    return WhileAlive([this, syncCell, completedAction = std::move(completedAction),
                       refusedAction = std::move(refusedAction)](const NetworkData& reply) {
        // Only a positive code, a refusal, reaches refusedAction. A negative code skips it and
        // shows the popup alone.
        if (reply.errorCode > 0 && refusedAction) refusedAction(reply.errorCode);
        if (reply.errorCode != 0) return ShowCommonErrorPopup(reply.errorCode);
        // This only sends the request, so completedAction does not wait for the new objects.
        UpdateDatas(-1);
        SendChatCommand(SyncCommand(syncCell));
        if (completedAction) completedAction(reply);
    });
}

int64_t KdMapData::NextActionId() {
    static int64_t lastActionId = 0;
    const auto now =
        std::chrono::duration_cast<std::chrono::milliseconds>(QZHttpManager::ServerNow().time_since_epoch());
    // Ids follow the server clock in milliseconds but must rise strictly. If the last id was 5000,
    // a clock of 5000 gives 5001 and a clock of 7000 gives 7000; if the clock then reads 6500, the
    // id is 7001. The counter is static, so all instances share it.
    lastActionId = std::max(lastActionId + 1, static_cast<int64_t>(now.count()));
    return lastActionId;
}

void KdMapData::RequestStructureAction(const std::string& action, Vec2 actionPos, int targetId,
                                       KdStructure::Type targetType) {
    if (!MayAct(action)) return;
    protocol::SetStructureAction::Body body;
    body.actionX = actionPos.x;
    body.actionY = actionPos.y;
    body.action = action;
    body.targetId = targetId;
    body.targetType = EnumName(targetType);
    Stamp(body);
    Api::Send<protocol::SetStructureAction>(body, ActionReply(actionPos, nullptr), kActionRequest);
}

void KdMapData::RequestUserAction(const std::string& action, Vec2 actionPos, const std::string& paths) {
    if (!MayAct(action)) return;
    protocol::SetUserAction::Body body;
    body.actionX = actionPos.x;
    body.actionY = actionPos.y;
    body.action = action;
    body.paths = paths;
    Stamp(body);
    Api::Send<protocol::SetUserAction>(body, ActionReply(actionPos, nullptr), kActionRequest);
}

void KdMapData::RequestAttackAction(const std::string& action, int targetId, float myBonus, float enemyBonus,
                                    std::function<void(const NetworkData&)> completedAction) {
    if (!MayAct(action)) return;
    // An attack without a target is dropped silently, and completedAction is not called. "Win" and
    // "Lose" carry target 0 and go on.
    if (action == "Attack" && targetId == 0) return;
    protocol::SetAttackAction::Body body;
    body.action = action;
    body.myBonus = myBonus;
    body.enemyBonus = enemyBonus;
    body.targetId = targetId;
    Stamp(body);
    // An attack has no cell of its own, so the sync command names the cell where the player's unit
    // stands when the request is sent.
    Api::Send<protocol::SetAttackAction>(body, ActionReply(myUserInfo->GetVector(), std::move(completedAction)),
                                         kActionRequest);
}

void KdMapData::RequestItemAction(const std::string& action, Vec2 actionPos, double value,
                                  std::function<void(int)> refusedAction) {
    if (!MayAct(action)) {
        // Code 0 tells the caller that the action was stopped here and never reached the server; a
        // refusal by the server gives its own positive code.
        if (refusedAction) refusedAction(0);
        return;
    }
    protocol::SetItemAction::Body body;
    body.actionX = actionPos.x;
    body.actionY = actionPos.y;
    body.action = action;
    body.value = value;
    Stamp(body);
    const auto used = [](const NetworkData&) { ResourceManager::PlayUISound("LevelUp"); };
    Api::Send<protocol::SetItemAction>(body, ActionReply(actionPos, used, std::move(refusedAction)), kActionRequest);
}

std::string KdMapData::SyncCommand(Vec2 cell) {
    // The cell (12, 7) becomes "KdSync,12,7", the form that ReceivedChatCommand splits again.
    return std::string(kSyncCode) + "," + std::to_string(ToInt(cell.x)) + "," + std::to_string(ToInt(cell.y));
}

void KdMapData::SendChatCommand(const std::string& text) const {
    // One chat system gets the command, the one that IsHostedChat names. If that one has no
    // instance, nothing is sent.
    if (!IsHostedChat()) {
        if (ChatSocketManager::IsInstanced()) ChatSocketManager::Instance()->SendChatCommand(text);
    } else if (ChatManager::IsInstanced()) {
        ChatManager::Instance()->SendChatCommand(text);
    }
}

void KdMapData::ShowCommonErrorPopup(int errorCode) {
    // A kingdom refusal means that the player acted on old data, so closing the box downloads the
    // objects. NotAMember renews the guild's information instead, and other codes offer a retry.
    // That retry downloads the objects and does not repeat the action. Code 0 does nothing.
    if (protocol::IsKingdomRefusal(errorCode)) {
        QZMsgBox::Show(
            Localization::Format("최신 데이터를 발견하였습니다. 확인 후 다시 시도해 주세요.({0})", errorCode), "",
            WhileAlive([this](bool) { UpdateDatas(-1); }));
    } else if (errorCode == protocol::Code::NotAMember) {
        GuildManager::Instance()->UpdateGuildInfoRetry(0);
    } else if (errorCode != 0) {
        GameManager::ShowNetworkRetryPopup(WhileAlive([this] { UpdateDatas(-1); }));
    }
}

void KdMapData::ReceivedChatCommand(const std::string& /*sender*/, const std::string& command, DateTime time) {
    // News no later than the last download is already contained in it.
    if (!command.starts_with(kSyncCode) || time <= lastUpdatedTime) return;
    const auto parts = SplitAtCommas(command);
    if (parts.size() < 3) return;
    const auto x = WholeNumber(parts[1]);
    const auto y = WholeNumber(parts[2]);
    // Only the flag is set, so a burst of commands leads to one download by the goal check. Cells
    // that the player cannot see are ignored.
    if (x && y && IsVisible(*x, *y)) needUpdate = true;
}

void KdMapData::VictoryStageEvent(const std::shared_ptr<Stage>& stage) {
    // The zeros are placeholders for a finished battle; "Win" and "Lose" pass both the status
    // check and the target check in RequestAttackAction.
    if (stage && stage->stageType == Stage::StageType::KingdomPvP) RequestAttackAction("Win", 0, 0, 0, nullptr);
}

void KdMapData::DefeatStageEvent(const std::shared_ptr<Stage>& stage) {
    if (stage && stage->stageType == Stage::StageType::KingdomPvP) RequestAttackAction("Lose", 0, 0, 0, nullptr);
}

bool KdMapData::IsAnyGoal() const {
    const auto isGoal = [this](const auto& object) { return object->IsGoal(static_cast<float>(refreshTime)); };
    // Data that is 600 seconds old counts as a goal by itself, even when no structure or unit
    // reports one.
    return SecondsBetween(lastUpdatedTime, QZHttpManager::ServerNow()) >= kStaleSeconds ||
           std::ranges::any_of(structureDatas, isGoal) || std::ranges::any_of(userDatas, isGoal);
}

// One check leads to one download at most: it ends after asking, and AcceptDatas starts the next
// one in play mode. From its start to its request pass at least 5 + 3 + 2 = 10 seconds, which
// spaces out the downloads it causes.
Task KdMapData::StartGoalCheck() {
    needUpdate = false;
    co_await Seconds{5};
    co_await Seconds{3};
    while (true) {
        if (!loadedSeasonMap) {
            co_await Seconds{3};
            continue;
        }
        // When the season is over, the grids and objects are emptied and the view is told. The
        // check ends without a successor, and clearing loadedSeasonMap marks that no map is
        // installed.
        if (rankInfo->IsEnd()) {
            map.clear();
            high.clear();
            visible.clear();
            ClearDatas();
            loadedSeasonMap = false;
            UpdatedDataAction();
            co_return;
        }
        // A mark already set by a chat command is kept; the objects are asked only when there is
        // none.
        if (!needUpdate) needUpdate = IsAnyGoal();
        if (needUpdate) {
            // Commands that arrive during this wait are covered by the same download.
            co_await Seconds{2};
            UpdateDatas(-1);
            co_return;
        }
        co_await Seconds{3};
    }
}
