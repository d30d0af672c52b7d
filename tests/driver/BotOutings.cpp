#include "driver/BotOutings.h"

#include <fmt/format.h>

#include "battle/field/BattleField.h"
#include "battle/hud/BottomPanel.h"
#include "battle/hud/BuyButton.h"
#include "battle/hud/SkillCoolButton.h"
#include "battle/loot/TreasureBox.h"
#include "battle/units/CreatureSprite.h"
#include "battle/world/WorldManager.h"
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

/// In the order of the bits in `RunState::botModesUsed`.
constexpr std::string_view kModes[] = {"dungeon", "hidden", "arena", "tower", "boss", "guild"};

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
}

void BotOutings::WeekdayDungeon() {
    const Player& player = Player::main();
    if (player.topClearStage < kDungeonStage || !player.weekDungeonRewards.empty()) return;
    if (!TryTap("DungeonTab") || !TryTap("WeekTab") || !TryTap("selectButton")) return;
    // Only the day's first entry is free; the bot pays for no other.
    if (!TryTap("Enter0/FreeButton")) return;
    Note("dungeon");
    FightThrough();
}

void BotOutings::HiddenDungeon() {
    if (Player::main().hiddenDungeons.empty()) return;
    if (!TryTap("DungeonTab") || !TryTap("TreasureTab") || !TryTap("OpenButton")) return;
    Note("hidden");
    FightThrough();
}

void BotOutings::Arena() {
    if (!HasTicket("PvpBattleTimeWendrel") || !TryTap("ArenaTab") || !TryTap("LeagueTab") || !TryTap("BattleButton")) {
        return;
    }
    if (Player::main().isUserNameInput == 0) {
        // The first visit asks for a name; the seed keeps it apart from the computer players'.
        Input::Get().Post({.kind = InputEvent::Kind::Text, .text = fmt::format("Rover{}", game.options.seed)});
        game.RunFrame();
        if (!TryTap("okButton") || !TryTap("EnemySelection")) return;
    }
    if (!TryTap("Enemy1/Body/AttackButton")) return;
    Note("arena");
    FightThrough();
}

void BotOutings::SkyTower() {
    if (!HasTicket("PvpBattleTimeSky") || Player::main().isUserNameInput == 0) return;
    if (!TryTap("ArenaTab") || !TryTap("SkyTab") || !TryTap("BattleButton")) return;
    Note("tower");
    FightThrough();
}

void BotOutings::WorldBoss() {
    if (Player::main().topClearStage < kDungeonStage || !TryTap("DungeonTab") || !TryTap("GateButton")) return;
    // A drawn reward is claimed first.
    if (TryTap("rewardButton", 1)) {
        game.Wait(30);
        TryTap("ClaimButton");
        return;
    }
    // Only an entry that the timer has made free; the others cost diamonds.
    const auto entries = Scene::Get().FindAll<BuyButton>();
    const bool isFree = std::ranges::any_of(entries, [](const Handle<BuyButton>& button) {
        return button->node().name == "battleButton" && button->isInit() && !button->upgradeBase->IsProgress();
    });
    if (!isFree || !TryTap("battleButton")) return;
    if (!TryTap("확인")) return;
    Note("boss");
    FightThrough();
}

void BotOutings::Guild() {
    if (Player::main().topClearStage < kGuildStage || !TryTap("WorldTab")) return;
    GuildManager& guilds = *GuildManager::Instance();
    if (guilds.guild->id == 0) {
        if (!TryTap("SearchGuildTab") || !TryTap("actionButton") || !TryTap("확인")) return;
        game.Wait(kSettleSeconds);
        if (guilds.guild->id == 0) return;
        Note("guild");
    }
    // Once a day: attend, collect what the members sent, and give a little of the guild's own coin.
    const int day = static_cast<int>(game.state.clockSeconds / kDaySeconds);
    if (std::exchange(game.state.botGuildDay, day) == day) return;
    if (TryTap("MainTab")) {
        if (TryTap("attendanceButton", 1)) ClosePopups();
        if (TryTap("newsCoinButton", 1)) ClosePopups();
    }
    if (!TryTap("ItemTab") || !game.WaitUntil([] { return Screen().Shows("Leadership"); })) return;
    // The donations lie below the guild's items.
    if (const Screen::Aim aim = Screen().AimAt("Leadership", false); aim.point) game.Drag(*aim.point, {0, 600});
    if (TryTap("SupportCoin1/buyButton")) {
        TryTap("확인");
        TryTap("확인");
    }
}

bool BotOutings::TryTap(std::string_view target, double patience) {
    Screen::Aim aim;
    if (!game.WaitUntil([&] { return (aim = Screen().AimAt(target, true)).point.has_value(); }, patience)) {
        return false;
    }
    game.Tap(*aim.point);
    game.Wait(kSettleSeconds);
    return true;
}

void BotOutings::FightThrough() {
    const double end = game.state.clockSeconds + kLongestFight;
    while (!IsOnExpedition() && game.state.clockSeconds < end) {
        const BattleField& field = *BattleField::Instance();
        FightTurn(field);
        const bool isOver = field.GetAllLiveEnemyCount() == 0 || field.GetAllLiveAllyCount() == 0;
        if (isOver && !field.IsExistRewardBox()) TryTap("closeButton", 0);
        game.Wait(1);
    }
    // A fight that will not end is given up, as a player would.
    if (!IsOnExpedition() && TryTap("closeButton")) TryTap("확인");
}

void BotOutings::BackToField() {
    ClosePopups();
    // The gate's page lies over the dungeon page, which would hide the next visit's tabs.
    if (Screen().Shows("WorldBossDetailPanel")) TryTap("WorldBossDetailPanel/Header/Close", 1);
}

void BotOutings::ClosePopups() {
    for (int presses = 0; presses < 6 && WorldManager::CheckExistPopup(); ++presses) {
        game.PressBack();
        game.Wait(kSettleSeconds);
    }
}

void BotOutings::Note(std::string_view mode) {
    const auto bit = 1u << (std::ranges::find(kModes, mode) - std::begin(kModes));
    if ((game.state.botModesUsed & bit) == 0 && game.chronicle) game.chronicle->Note(mode, 1);
    game.state.botModesUsed |= bit;
}
