/*
 * Presents the end of a boss gate and pays its reward. Show either displays the result directly
 * or, for a completed gate not yet rewarded, fetches the list of killers and lets Draw run through
 * their names before it stops on the winner. The winner is already fixed by winnerId, so the draw
 * is only display. UpdateUI(false) locks the button while the draw is pending, and UpdateUI(true)
 * settles the result and opens the claim if one is due. Paying goes through DataManager's save,
 * and the paying step can outlive the panel.
 */
#include "screens/modes/WorldBossResultPanel.h"

#include <algorithm>

#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/TextFormat.h"
#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/base/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Equip.h"
#include "model/EquipDice.h"
#include "model/RuneDice.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/WorldBossInfo.h"
#include "protocol/WorldBossApi.h"

REGISTER_COMPONENT(WorldBossResultPanel);

namespace {

constexpr Color kNoWinnerColor{0.49411765f, 0.49411765f, 0.49411765f, 1};
constexpr Color kWinnerColor{0.85882354f, 0.7176471f, 0.13725491f, 1};
/// A name is shown for its kills divided by this, in seconds, and at most for the longest step.
constexpr float kKillsPerSecond = 60;
constexpr float kLongestStep = 0.5f;
/// Names whose time would be shorter are passed over, their time saved up for the next.
constexpr float kShortestStep = 0.016f;
constexpr int kFlashSteps = 30;
constexpr float kFlashStepSeconds = 0.03f;

}  // namespace

void WorldBossResultPanel::Bind(Binder& bind) {
    bind.Field("jewelText", jewelText);
    bind.Field("winnerText", winnerText);
    bind.Field("winnerKillRateText", winnerKillRateText);
    bind.Field("rewardButton", rewardButton);
    bind.Field("rewardButtonText", rewardButtonText);
    bind.Field("whiteImage", whiteImage);
    bind.Handler("TouchedRewardButton", &WorldBossResultPanel::TouchedRewardButton);
    bind.Handler("TouchedCloseButton", &WorldBossResultPanel::TouchedCloseButton);
}

void WorldBossResultPanel::Show(std::shared_ptr<WorldBossInfo> info) {
    SetVisible(true);
    whiteImage->SetVisible(false);
    worldBossInfo = std::move(info);
    // A failed gate has no draw and a rewarded one needs none, so both go straight to the settled
    // view.
    if (!worldBossInfo->isCompleted || worldBossInfo->IsRewarded()) {
        UpdateUI(true);
    } else {
        UpdateUI(false);
        RequestRankList();
    }
    ResourceManager::PlayUISound("OpenSubPanel");
}

std::shared_ptr<WorldBossRank> WorldBossResultPanel::Winner() const {
    for (const auto& rank : worldBossRanks) {
        if (rank->playerId == worldBossInfo->winnerId) return rank;
    }
    return nullptr;
}

// With false the panel shows a draw in progress. With true it shows the winner of a completed
// gate, "?" if the list lacks that winner, or the failure text if the gate was not completed.
void WorldBossResultPanel::UpdateUI(bool containWinner) {
    const auto jewel = worldBossInfo->GetJewel();
    jewelText->SetText(
        ColorExtension::ConvertColorText(jewel->GetName() + "\n" + FormatText("{0}", jewel->count), jewel->GetColor()));
    const auto winner = containWinner && worldBossInfo->isCompleted ? Winner() : nullptr;
    if (!containWinner || (worldBossInfo->isCompleted && !winner)) {
        // Also when there was nobody to draw: the claim must not wait for a draw that cannot come.
        winnerText->SetText("?");
        winnerKillRateText->SetText("");
        winnerText->SetColor(kNoWinnerColor);
        winnerKillRateText->SetColor(kNoWinnerColor);
        if (!containWinner) {
            rewardButtonText->SetText(Localization::Format("추첨중"));
            rewardButton->SetInteractable(false);
            // Leaving here keeps the button locked; the lines at the end would otherwise open the
            // claim before the draw has finished.
            return;
        }
    } else if (winner) {
        winnerText->SetColor(kWinnerColor);
        winnerKillRateText->SetColor(kWinnerColor);
        UpdateWinnerUI(*winner);
    } else {
        winnerText->SetText(Localization::Format("섬멸실패"));
        winnerKillRateText->SetText("");
    }
    // Reached in every settled state, including failure and an unknown winner, so the claim
    // depends on IsNeedReward alone and not on whether a name could be shown.
    const bool isNeedReward = worldBossInfo->IsNeedReward();
    rewardButton->SetInteractable(isNeedReward);
    rewardButtonText->SetText(Localization::Format(isNeedReward ? "보상받기" : "닫힘"));
}

void WorldBossResultPanel::UpdateWinnerUI(const WorldBossRank& rank) {
    winnerText->SetText(rank.userName);
    winnerKillRateText->SetText(FormatText("{0} {1}", rank.killRate, Localization::Format("처치")));
}

void WorldBossResultPanel::RequestRankList() {
    LoadingPanel::Instance()->StartProcess();
    const auto onReply = WhileAlive([this](const NetworkData& reply) {
        ReceiveRankList(reply);
        LoadingPanel::Instance()->EndProcess();
    });
    Api::Send<protocol::GetWorldBossRanksSimple>({.infoId = worldBossInfo->id}, onReply);
}

void WorldBossResultPanel::ReceiveRankList(const NetworkData& reply) {
    std::vector<std::shared_ptr<WorldBossRank>> ranks;
    // Reads into a local list, so a reply that fails or is refused leaves worldBossRanks as it
    // was.
    const auto read = [&] {
        ranks = reply.items.Get<std::vector<std::shared_ptr<WorldBossRank>>>(
            protocol::GetWorldBossRanksSimple::kWorldBossRanks);
    };
    // A reply that cannot be read counts as lost, and so does a list of another kind.
    if (reply.errorCode == 0 && Log::Contain(read)) {
        if (IsDrawList(ranks)) {
            // The member must be filled before Draw starts, because both Draw and Winner read it
            // rather than the reply.
            worldBossRanks = std::move(ranks);
            StartTask(Draw());
            return;
        }
        Log::Warning("The list of a gate's draw holds others than its killers");
    }
    // The panel waits on "추첨중" for the list, which the network box's retry asks for again.
    GameManager::ShowNetworkRetryPopup(WhileAlive([this] { RequestRankList(); }));
}

bool WorldBossResultPanel::IsDrawList(const std::vector<std::shared_ptr<WorldBossRank>>& ranks) const {
    const auto ofThisGate = [this](const auto& rank) { return rank->infoId == worldBossInfo->id; };
    const auto isWinner = [this](const auto& rank) { return rank->playerId == worldBossInfo->winnerId; };
    // Every entry must belong to this gate, and a list with entries must include the winner. For
    // gate 7, one entry of gate 8 refuses the whole list. An empty list passes, and Draw then
    // settles without a name.
    return std::ranges::all_of(ranks, ofThisGate) && (ranks.empty() || std::ranges::any_of(ranks, isWinner));
}

Task WorldBossResultPanel::Draw() {
    // A list without the winner would run round for ever.
    if (!Winner()) {
        // Only an empty list gets here from ReceiveRankList. The panel then shows "?" and the
        // claim can still open.
        UpdateUI(true);
        co_return;
    }
    // This refers to the member and is used again after each wait, so worldBossRanks must not be
    // replaced while a draw runs.
    const auto& ranks = worldBossRanks;
    // Starting one past the end makes the first decrement land on the last entry. The walk runs
    // backwards, passes over the whole list once, and stops at the winner on the second pass. With
    // three entries and the winner at 1, the order is 2, 1, 0, 2, 1.
    int index = static_cast<int>(ranks.size());
    bool isFirstPass = true;
    float saved = 0;
    for (;;) {
        if (--index < 0) {
            index = static_cast<int>(ranks.size()) - 1;
            isFirstPass = false;
        }
        // More kills hold a name longer: 6 kills give 0.1 s and 30 give 0.5 s, while 90 would give
        // 1.5 s but the wait is capped at 0.5 s.
        const float step = static_cast<float>(ranks[index]->killRate) / kKillsPerSecond;
        saved += step;
        // One kill gives about 0.0167 s, just above the threshold, so it is shown. An entry with
        // zero kills adds nothing and is passed over without a wait.
        if (saved > kShortestStep) {
            saved = 0;
            UpdateWinnerUI(*ranks[index]);
            co_await Seconds{std::min(step, kLongestStep)};
        }
        // Tested outside the display branch, so a winner whose name was passed over still ends the
        // loop. UpdateUI(true) writes that name afterwards.
        if (!isFirstPass && ranks[index]->playerId == worldBossInfo->winnerId) break;
    }
    // The flash runs as its own task, so the result and the button are set beneath it without
    // waiting for it to fade.
    StartTask(Flash());
    UpdateUI(true);
}

Task WorldBossResultPanel::Flash() {
    ResourceManager::PlayUISound("GradeUp");
    whiteImage->SetVisible(true);
    whiteImage->SetColor(Color::White());
    for (int step = 1; step <= kFlashSteps; ++step) {
        co_await Seconds{kFlashStepSeconds};
        // Opacity falls evenly from 1 to 0 over 30 steps of 0.03 s, about 0.9 s in all; step 15 is
        // half transparent.
        whiteImage->SetColor({1, 1, 1, 1 - static_cast<float>(step) / kFlashSteps});
    }
    co_await Seconds{kFlashStepSeconds};
    whiteImage->SetVisible(false);
}

void WorldBossResultPanel::TouchedRewardButton() {
    if (!worldBossInfo->IsNeedReward()) return;
    // The step holds its own reference to the gate and only a handle to the panel. It can
    // therefore pay after the panel is gone, and closes the panel only if it still exists.
    const auto paidStep = [info = worldBossInfo, self = Handle<WorldBossResultPanel>(this)] {
        Player& player = Player::main();
        // The treasure goes to the winner alone; the currency below is paid to every claimant.
        if (info->winnerId == info->worldBossRank->playerId) {
            // The space check precedes every payment. With a full bag nothing is added or
            // recorded, so the gate can be claimed again after making room.
            if (!player.IsEquipSpace(1)) {
                QZMsgBox::Show(Localization::Format("장비가방이 가득 찼습니다. 필요없는 장비를 분해해주세요"), "");
                return;
            }
            const auto treasure = info->GetTreasureReward();
            if (auto* dice = dynamic_cast<EquipDice*>(treasure.get())) {
                if (const auto equip = dice->GetEquip()) player.AddEquip(equip);
            } else if (const auto runes = std::dynamic_pointer_cast<RuneDice>(treasure)) {
                // An empty rune code ends the whole step, before the currency is added and before
                // the gate is recorded.
                if (runes->GetRuneCode().empty()) return;
                player.AddRune(runes);
            }
        }
        const auto jewel = info->GetJewel();
        player.AddJewel(jewel->count, jewel->type, jewel->code, jewel->log);
        // The gate's id is recorded last, after all payments, so none of the early returns above
        // marks it as rewarded.
        player.VerifyAction([&] { player.worldBossRewardedKeys.push_back(info->id); });
        Player::UpdatedWorldBossEvent();
        if (self) self->TouchedCloseButton();
    };
    DataManager::Instance()->SaveWithServerRetry(paidStep, {});
}
