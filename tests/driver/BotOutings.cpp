#include "driver/BotOutings.h"

#include <fmt/format.h>

#include "battle/field/BattleField.h"
#include "battle/hud/BottomPanel.h"
#include "battle/hud/BuyButton.h"
#include "battle/hud/SkillCoolButton.h"
#include "battle/loot/TreasureBox.h"
#include "battle/units/CreatureSprite.h"
#include "battle/world/WorldManager.h"
#include "driver/BotErrands.h"
#include "driver/BotKingdom.h"
#include "driver/Game.h"
#include "driver/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Input.h"
#include "guild/GuildManager.h"
#include "guild/WorldList.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "player/stage/Stage.h"

namespace {

constexpr int kDungeonStage = BottomPanel::openDungeonStage;
constexpr int kGuildStage = WorldList::openWorldStage;
constexpr double kSettleSeconds = 0.5;
/// Longer than any side fight: a world boss fight lasts three minutes.
constexpr double kLongestFight = 400;
constexpr double kDaySeconds = 24 * 3600;
/// Each step on the kingdom's map keeps the unit busy for minutes.
constexpr double kKingdomEvery = 600;

bool HasTicket(const char* row) {
    return UpgradeBase::Require(row)->currentLevel() > 0;
}

bool IsOnExpedition() {
    const auto field = BattleField::Instance();
    return field && field->stageInfo && field->stageInfo->IsFellowshipStage();
}

}  // namespace

void BotOutings::FightTurn(const BattleField& field) {
    for (const auto& unit : BattleField::Sprites(field.leftSideSprites)) {
        const bool isFighting = unit && unit->creature && unit->creature->status == Creature::Status::Attack;
        if (isFighting && unit->skillCoolButton) unit->skillCoolButton->node().GetInChildren<Button>()->Click();
    }
    for (const auto& chest : field.effectTransform->GetAllInChildren<TreasureBox>()) {
        if (chest->IsActive() && !chest->NeedsVideo()) chest->OnTouched();
    }
}

void BotOutings::Run() {
    if (!IsOnExpedition()) return;
    for (const auto outing : {&BotOutings::WeekdayDungeon, &BotOutings::HiddenDungeon, &BotOutings::Arena,
                              &BotOutings::SkyTower, &BotOutings::WorldBoss, &BotOutings::Guild}) {
        (this->*outing)();
        BackToField();
    }
    BotErrands(hand).Run();
    BackToField();
}

void BotOutings::WeekdayDungeon() {
    const Player& player = Player::main();
    if (player.topClearStage < kDungeonStage || !player.weekDungeonRewards.empty()) return;
    if (!hand.TryTap("DungeonTab") || !hand.TryTap("WeekTab") || !hand.TryTap("selectButton")) return;
    // Only the day's first entry is free; the bot pays for no other.
    if (!hand.TryTap("Enter0/FreeButton")) return;
    hand.Note("dungeon");
    FightThrough();
}

void BotOutings::HiddenDungeon() {
    if (Player::main().hiddenDungeons.empty()) return;
    if (!hand.TryTap("DungeonTab") || !hand.TryTap("TreasureTab") || !hand.TryTap("OpenButton")) return;
    hand.Note("hidden");
    FightThrough();
}

void BotOutings::Arena() {
    if (!HasTicket("PvpBattleTimeWendrel") || !hand.TryTap("ArenaTab") || !hand.TryTap("LeagueTab") ||
        !hand.TryTap("BattleButton")) {
        return;
    }
    const bool wasNamed = Player::main().isUserNameInput != 0;
    if (!NameIfAsked() || (!wasNamed && !hand.TryTap("EnemySelection"))) return;
    if (!hand.TryTap("Enemy1/Body/AttackButton")) return;
    hand.Note("arena");
    FightThrough();
}

bool BotOutings::NameIfAsked() {
    if (Player::main().isUserNameInput != 0) return true;
    // The seed keeps the name apart from the computer players'.
    Input::Get().Post({.kind = InputEvent::Kind::Text, .text = fmt::format("Rover{}", game.options.seed)});
    game.RunFrame();
    return hand.TryTap("okButton");
}

void BotOutings::SkyTower() {
    if (!HasTicket("PvpBattleTimeSky") || Player::main().isUserNameInput == 0) return;
    if (!hand.TryTap("ArenaTab") || !hand.TryTap("SkyTab") || !hand.TryTap("BattleButton")) return;
    hand.Note("tower");
    FightThrough();
}

void BotOutings::WorldBoss() {
    if (Player::main().topClearStage < kDungeonStage || !hand.TryTap("DungeonTab") || !hand.TryTap("GateButton"))
        return;
    // A drawn reward is claimed first.
    if (hand.TryTap("rewardButton", 1)) {
        game.Wait(30);
        hand.TryTap("ClaimButton");
        return;
    }
    // Only an entry that the timer has made free; the others cost diamonds.
    const auto entries = Scene::Get().FindAll<BuyButton>();
    const bool isFree = std::ranges::any_of(entries, [](const Handle<BuyButton>& button) {
        return button->node().name == "battleButton" && button->isInit() && !button->upgradeBase->IsProgress();
    });
    if (!isFree || !hand.TryTap("battleButton") || !NameIfAsked()) return;
    if (!hand.TryTap("확인")) return;
    hand.Note("boss");
    FightThrough();
}

void BotOutings::Guild() {
    if (Player::main().topClearStage < kGuildStage || !hand.TryTap("WorldTab")) return;
    GuildManager& guilds = *GuildManager::Instance();
    if (guilds.guild->id == 0) {
        if (!hand.TryTap("SearchGuildTab") || !hand.TryTap("actionButton") || !NameIfAsked() || !hand.TryTap("확인")) {
            return;
        }
        game.Wait(kSettleSeconds);
    }
    // The answer to a request to join may come at a later visit.
    if (guilds.guild->id == 0) return;
    hand.Note("guild");
    GuildRound();
    if (game.state.clockSeconds - game.state.botKingdomSeconds >= kKingdomEvery) {
        game.state.botKingdomSeconds = game.state.clockSeconds;
        BotKingdom(hand).Run();
        hand.ClosePopups();
        // The world tab opens at the guild again.
        hand.TryTap("GuildTabButton", 1);
    }
}

/// Once a day: attend, collect what the members sent, and give a little of the guild's own coin.
void BotOutings::GuildRound() {
    const int day = static_cast<int>(game.state.clockSeconds / kDaySeconds);
    if (std::exchange(game.state.botGuildDay, day) == day) return;
    if (hand.TryTap("MainTab")) {
        if (hand.TryTap("attendanceButton", 1)) {
            if (game.WaitUntil(
                    [] {
                        return Screen().Shows("금일 출석보상이 도착하였습니다. 길드 재산과 포인트가 증가하였습니다.");
                    },
                    2))
                hand.Note("gattend");
            hand.ClosePopups();
        }
        if (hand.TryTap("newsCoinButton", 1)) {
            hand.Note("gcollect");
            hand.ClosePopups();
        }
    }
    if (!hand.TryTap("ItemTab") || !game.WaitUntil([] { return Screen().Shows("Leadership"); })) return;
    // The donations lie below the guild's items.
    if (const Screen::Aim aim = Screen().AimAt("Leadership", false); aim.point) game.Drag(*aim.point, {0, 600});
    if (hand.TryTap("SupportCoin1/buyButton") && hand.TryTap("확인")) {
        if (game.WaitUntil([] { return Screen().Shows("기부가 완료되었습니다"); }, 2)) hand.Note("donate");
        hand.TryTap("확인");
    }
}

void BotOutings::FightThrough() {
    const double end = game.state.clockSeconds + kLongestFight;
    while (!IsOnExpedition() && game.state.clockSeconds < end) {
        const BattleField& field = *BattleField::Instance();
        FightTurn(field);
        const bool isOver = field.GetAllLiveEnemyCount() == 0 || field.GetAllLiveAllyCount() == 0;
        if (isOver && !field.IsExistRewardBox()) hand.TryTap("closeButton", 0);
        game.Wait(1);
    }
    // A fight that will not end is given up, as a player would.
    if (!IsOnExpedition() && hand.TryTap("closeButton")) hand.TryTap("확인");
}

void BotOutings::BackToField() {
    hand.ClosePopups();
    // The gate's page lies over the dungeon page, which would hide the next visit's tabs.
    if (Screen().Shows("WorldBossDetailPanel")) hand.TryTap("WorldBossDetailPanel/Header/Close", 1);
}
