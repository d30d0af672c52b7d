/*
 * Carries an arena fight from the battle button to the stored result. EnterBattle is the hub: it
 * is entered again after the entry has been registered and after an opponent has been picked, and
 * each time it checks afresh whether a fight is possible. The server's reply then goes to
 * StartFight, which builds the stage, spends a ticket and hands over to the battle field. When the
 * stage ends, OnStageEnded freezes the outcome and CompletePvP uploads it. The steps share the
 * tab's own entry, rank, and the list of opponents last offered, curEnemyRanks.
 */
#include "battle/field/BattleField.h"
#include "battle/hud/BuyButton.h"
#include "battle/world/WorldManager.h"
#include "core/app/GameManager.h"
#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "model/UpgradeBase.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/Rank.h"
#include "player/stage/Stage.h"
#include "protocol/ArenaApi.h"
#include "protocol/ArenaRules.h"
#include "screens/modes/Nickname.h"
#include "screens/modes/PvpBattlePanel.h"
#include "screens/modes/PvpPlayerPanel.h"
#include "screens/modes/PvpRankEnemyItem.h"

// The tab's way through a fight: the nickname, the offers, the seat, and the result.

namespace {

using Type = RankInfo::Type;

// Given to league stages; a Sky stage is created without it.
constexpr int kLeagueSeconds = 90;
using protocol::Code;
/// Fights of the best hundred of the Wendrel league tell which heroes win.
constexpr int kRatioRanks = 100;

}  // namespace

// The null opponent means that none is chosen yet, which leads a league to the selection list.
void PvpBattlePanel::TouchedBattleButton() {
    Nickname::EnsureThen(WhileAlive([this] { EnterBattle(nullptr); }));
}

// Tells the player the first fault found and no other. The test for a missing entry stands before
// the read of its hero list, and the tower also needs one free equipment slot. Methods that follow
// a wait or a popup call this again, because the season may have ended meanwhile.
bool PvpBattlePanel::IsReadyBattle() const {
    const char* fault = nullptr;
    if (!IsSeasonRunning()) {
        fault = "시즌이 종료 되었습니다\n다음 시즌을 기다려 주세요.";
    } else if (!rank || rank->heroList.empty()) {
        fault = "PVP에 출전할 용사를 선택해 주세요.";
    } else if (rankType == Type::Sky && !Player::main().IsEquipSpace(1)) {
        fault = "장비가방이 가득 찼습니다. 필요없는 장비를 분해해주세요";
    }
    if (fault) QZMsgBox::Show(Localization::Format(fault), "");
    return !fault;
}

void PvpBattlePanel::EnterBattle(std::shared_ptr<Rank> enemyRank) {
    if (!IsReadyBattle()) return;
    // The entry that the page sent when it opened may have been lost, and the server refuses a party that it lacks.
    if (!rank->isServerData) return RegisterThenEnter(std::move(enemyRank));
    // The tower needs no opponent. A league without one turns off to the list, whose items call
    // this method again with the enemy picked; its id is then sent as text, 1042 as "1042".
    if (rank->type != Type::Sky) {
        if (!enemyRank) return RequestEnemyRanks(false);
        rank->curEnemyIds = std::to_string(enemyRank->playerId);
    }
    battleButtonButton->SetInteractable(false);
    protocol::StartPvp::Body body;
    body.type = EnumName(rank->type);
    body.num = rank->num;
    body.curEnemyIds = rank->curEnemyIds;
    LoadingPanel::Instance()->StartProcess();
    Api::Send<protocol::StartPvp>(
        body, WhileAlive([this, enemyRank](const NetworkData& reply) {
            // A reply that cannot be read is told like a lost one, and the busy
            // sign still ends.
            if (reply.errorCode != 0 || !Log::Contain([&] { StartFight(enemyRank, reply); })) {
                ShowNetworkError(reply);
            }
            LoadingPanel::Instance()->EndProcess();
            UpdateButton();
        }));
}

// Uploads the entry and then goes back to EnterBattle from the start, with the same opponent.
void PvpBattlePanel::RegisterThenEnter(std::shared_ptr<Rank> enemyRank) {
    DataManager::Instance()->UploadRank(rank, "create", 0, true,
                                        WhileAlive([this, enemyRank, registered = rank](int errorCode) {
                                            if (errorCode != 0) {
                                                // ShowNetworkError reads its code from a reply, so
                                                // the bare code is wrapped in one.
                                                NetworkData reply;
                                                reply.errorCode = errorCode;
                                                return ShowNetworkError(reply);
                                            }
                                            // The tab may have moved to another entry while
                                            // waiting, and then the fight is dropped. Asking for
                                            // isServerData also keeps this method and EnterBattle
                                            // from calling each other without end.
                                            if (rank == registered && rank->isServerData) EnterBattle(enemyRank);
                                        }));
}

// Runs inside Log::Contain, so a value that cannot be read ends in the network error and not in a
// fight. The stone and diamond counts put into the stage are the server's. The level of the ticket
// row is the number of tickets, so spending one lowers it by 1.
void PvpBattlePanel::StartFight(const std::shared_ptr<Rank>& enemyRank, const NetworkData& reply) {
    using Reply = protocol::StartPvp;
    rank->rank = reply.items.Get<int>(Reply::kRankOrder);
    // These offers are used up; the empty list makes RequestEnemyRanks ask the server before the
    // next fight.
    curEnemyRanks.clear();
    const int stoneCount = reply.items.Get<int>(Reply::kStoneCount);
    std::shared_ptr<Stage> stage;
    if (rank->type == Type::Sky) {
        // An entry that has not fought yet starts with its "Sky" random seeds cleared; later
        // fights leave them.
        if (rank->battle == 0) Player::main().ClearRandSeed("Sky");
        stage = Stage::CreateSkyStage(rank, stoneCount);
    } else {
        stage =
            Stage::CreatePvpStage(rank, enemyRank, reply.items.Get<int>(Reply::kDiaCount), stoneCount, kLeagueSeconds);
    }
    HideEnemySelectionPanel();
    // The ticket is spent and stored before the fight is shown, like every other price.
    DataManager::Instance()->SaveWithServerRetry([ticket = GetBattleTimeUpgradeBase()] { ticket->LevelUp(-1, true); },
                                                 [stage] { BattleField::Instance()->StartStage(stage); });
}

// Offers the same opponents again when the list is not empty, belongs to the season number of the
// entry and no refresh is asked for. Otherwise it fetches new ones.
void PvpBattlePanel::RequestEnemyRanks(bool needRefresh) {
    if (!IsReadyBattle()) return;
    if (!needRefresh && !curEnemyRanks.empty() && curEnemyRanks.front()->num == rank->num) {
        return ShowEnemySelectionPanel();
    }
    protocol::FindPvpRank::Body body;
    body.type = EnumName(rank->type);
    body.num = rank->num;
    body.point = rank->point;
    body.needRefresh = needRefresh ? 1 : 0;
    LoadingPanel::Instance()->StartProcess();
    Api::Send<protocol::FindPvpRank>(
        body, WhileAlive([this](const NetworkData& reply) {
            const auto read = [&] {
                // Read into a local list first: if an enemy fails to load, curEnemyRanks still
                // holds the former list in full.
                auto enemies = reply.items.Get<std::vector<std::shared_ptr<Rank>>>(protocol::FindPvpRank::kEnemyRanks);
                for (const auto& enemy : enemies) enemy->InitFromServer();
                curEnemyRanks = std::move(enemies);
            };
            // An error code skips the reading, and a reading that throws counts as an error too.
            if (reply.errorCode == 0 && Log::Contain(read)) {
                ShowEnemySelectionPanel();
            } else {
                ShowNetworkError(reply);
            }
            LoadingPanel::Instance()->EndProcess();
            UpdateButton();
        }));
}

void PvpBattlePanel::ShowEnemySelectionPanel() {
    enemySelectionPanel->SetActive(true);
    HideEnemyDetail();
    pvpEnemyRefreshButton->Init(UpgradeBase::GetBase("PvpEnemyRefresh"), WhileAlive([this] { TouchedEnemyRefresh(); }));
    // The items are fixed slots. Hiding them all first clears those beyond the new list: with 3
    // enemies and 5 slots, the last two stay hidden.
    for (const auto& item : pvpRankEnemyItems) item->SetVisible(false);
    for (size_t index = 0; index < curEnemyRanks.size() && index < pvpRankEnemyItems.size(); ++index) {
        // The callbacks hold the enemy itself, not its index, so they keep their meaning when the
        // list is replaced.
        const auto enemy = curEnemyRanks[index];
        pvpRankEnemyItems[index]->SetVisible(true);
        pvpRankEnemyItems[index]->UpdateUI(*enemy, WhileAlive([this, enemy] { ShowEnemyDetail(enemy); }),
                                           WhileAlive([this, enemy] { EnterBattle(enemy); }));
    }
}

void PvpBattlePanel::HideEnemySelectionPanel() {
    enemySelectionPanel->SetActive(false);
    HideEnemyDetail();
}

void PvpBattlePanel::ShowEnemyDetail(const std::shared_ptr<Rank>& enemy) {
    enemyDetail->SetActive(true);
    enemyPvpPlayerPanel->UpdateUI(*enemy, false);
}

void PvpBattlePanel::HideEnemyDetail() {
    enemyDetail->SetActive(false);
}

// Fetching new opponents has a price of its own, and the request is sent from the after-action of
// the purchase.
void PvpBattlePanel::TouchedEnemyRefresh() {
    if (!IsReadyBattle()) return;
    pvpEnemyRefreshButton->ConfirmQuestionWithAfterAction(Localization::Format("목록을 갱신하시겠습니까?"), {},
                                                          WhileAlive([this] { RequestEnemyRanks(true); }), true);
}

// Codes that the player can understand get their own text; the rest share the general network
// popup and return before the message is formatted.
void PvpBattlePanel::ShowNetworkError(const NetworkData& reply) {
    const char* message = nullptr;
    switch (protocol::CodeOf(reply.errorCode)) {
        case Code::UnderMaintenance:
            message = "죄송합니다ㅠ\n서버 점검중입니다\n안정적인 서비스를 위해 최선을 다하겠습니다.";
            break;
        case Code::SeasonOver: message = "시즌이 종료 되었습니다\n다음 시즌을 기다려 주세요."; break;
        case Code::NoOpponents:
            message = "새로운 시즌에 도전할 용사를 모집중입니다.\n잠시 후 다시 시도해주세요\n";
            break;
        case Code::NotOpenToPlayer:
        case Code::NotOpenEither: message = "입장이 불가능한 대전입니다."; break;
        case Code::DailyLimit:
            message = "하루 입장제한 횟수에 도달하였습니다. 대전은 24시간 기준 {0}회까지 입장할 수 있습니다.";
            break;
        default: GameManager::ShowNetworkPopup(); return;
    }
    // The daily limit goes to each message, but just the one for DailyLimit has a place for it.
    QZMsgBox::Show(Localization::Format(message, protocol::kArenaDailyStarts), "");
}

// Hears of every stage that ends, also those of other modes and other tabs. The type of the stage
// and of its entry pick out the fights that are this tab's to report.
void PvpBattlePanel::OnStageEnded(const std::shared_ptr<Stage>& stage, bool isWin) {
    const bool isArenaStage = stage->stageType == Stage::StageType::PvP || stage->stageType == Stage::StageType::Sky;
    if (!isArenaStage || !stage->playerRank || stage->playerRank->type != rankType) return;
    // Decided now, while the field still holds the fight: a fight left while both sides stand and time remains
    // does not count for the quest, and the tower's points are those of this moment, also for a retried upload.
    const BattleField& field = *BattleField::Instance();
    const bool isFinished =
        field.GetAllLiveAllyCount() == 0 || field.GetAllLiveEnemyCount() == 0 || stage->currentTime <= 0;
    CompletePvP({stage->playerRank, isWin, stage->GetResultPoint(isWin), isFinished});
}

// Sends the outcome, and on a lost connection offers to send the same Result again. The retry
// opens a new busy sign of its own, so this one ends in all cases.
void PvpBattlePanel::CompletePvP(const Result& result) {
    LoadingPanel::Instance()->StartProcess();
    DataManager::Instance()->UploadRank(
        result.rank, result.isWin ? "win" : "lose", result.point, false, WhileAlive([this, result](int errorCode) {
            // Stands before the general error because a result after the season is void, and no
            // retry is offered for it.
            if (errorCode == Code::ResultAfterSeason) {
                QZMsgBox::Show(Localization::Format("시즌이 종료되어 대전이 무효처리 되었습니다."), "");
            } else if (errorCode != 0) {
                QZMsgBox::Show(Localization::Format("서버와의 연결이 끊겼습니다.\n네트웍 연결상태를 확인하신 후 다시 "
                                                    "시도해 주세요.\n(연결이 안될 경우 데이터가 유실될 수 있습니다)"),
                               "", WhileAlive([this, result](bool) { CompletePvP(result); }),
                               Localization::Format("재시도"));
            } else if (result.rank->type != Type::Sky) {
                AfterLeagueResult(result);
            }
            LoadingPanel::Instance()->EndProcess();
        }));
}

// Runs after the server has taken the result, so failed attempts before a retry add nothing to the
// quests.
void PvpBattlePanel::AfterLeagueResult(const Result& result) {
    Player& player = Player::main();
    const Rank& entry = *result.rank;
    if (result.isWin) {
        if (const auto world = WorldManager::Instance()) world->UpdatePvpStreakLeaderboard(entry.winStreak);
        player.AddQuestValue("QuestDayPvPStreak", 1);
    }
    // Rank 100 still counts. Each hero of the party gets +1 for a win and -1 for a loss, so 7 wins
    // and 3 losses add up to 4.
    if (entry.type == Type::Wendrel && entry.rank <= kRatioRanks) {
        for (const auto& hero : entry.heroList) {
            GameManager::LogEvent("PvPRatio", hero->creatureCode, result.isWin ? "Win" : "Lose", result.isWin ? 1 : -1);
        }
    }
    // The streak quest above asks for a win alone; this one asks that the fight was fought to its
    // end, won or lost.
    if (result.countsForQuest) player.AddQuestValue("QuestDayPvP", 1);
}
