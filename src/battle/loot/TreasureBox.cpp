/*
 * Runs a chest from creation to release, driven by taps and by events in its animation clips. A
 * tap reaches OnTouched, which either opens the chest or first offers a video; Open only starts
 * the animation, and the clip's OpenAnimationEvent starts Spray. Spray takes treasures off the
 * front of the queue and hands them to BattleField::DropTreasure. SpillIfEarned empties the same
 * queue at once, and whichever of the two comes first runs OpenBoxAction.
 */
#include "battle/loot/TreasureBox.h"

#include <algorithm>

#include "battle/field/BattleField.h"
#include "battle/loot/Drop.h"
#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/framework/PoolingSystem.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/animation/Animator.h"
#include "engine/base/Numbers.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "model/EquipDice.h"
#include "model/RuneDice.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "player/stage/Stage.h"

REGISTER_COMPONENT(TreasureBox);

namespace {

constexpr float kSprayInterval = 0.12f;
constexpr float kLingerSeconds = 1;
constexpr int kGoldPieces = 15;
/// Up to this amount a currency comes out one by one.
constexpr int kFewPieces = 5;
constexpr int kMostPieces = 8;
constexpr int kAmountPerPiece = 3;

// Four of a currency come out as 4 pieces; 12 give 12 / 3 = 4, raised to 5; 18 give 6; 60 give 20,
// cut to 8. Gold is 15 pieces whatever its amount, and anything but a Jewel is 1.
int PieceCountOf(const Treasure& treasure) {
    const auto* jewel = dynamic_cast<const Jewel*>(&treasure);
    if (!jewel) return 1;
    if (jewel->type == Jewel::Type::Gold) return kGoldPieces;
    if (jewel->count <= kFewPieces) return ToInt(jewel->count);
    return std::clamp(ToInt(jewel->count / kAmountPerPiece), kFewPieces, kMostPieces);
}

bool NeedsRoom(const std::shared_ptr<Treasure>& treasure) {
    return dynamic_cast<const EquipDice*>(treasure.get()) || dynamic_cast<const RuneDice*>(treasure.get());
}

}  // namespace

Handle<TreasureBox> TreasureBox::Create(const std::vector<std::shared_ptr<Treasure>>& treasures, Vec2 position,
                                        bool isBoss, bool isAds, float autoOpenDelay, Action OpenBoxAction) {
    const BattleField& field = *BattleField::Instance();
    const auto box = PoolingSystem::Instance()->InstantiateAPS<TreasureBox>("TreasureBox", true, field.effectTransform);
    box->treasures.assign(treasures.begin(), treasures.end());
    box->OpenBoxAction = std::move(OpenBoxAction);
    box->isAds = isAds;
    box->isBoss = isBoss;
    // The box comes from a pool, so the flags left by its last use must be cleared.
    box->isOpen = box->isSpraying = box->isOpenCompleted = false;
    box->node().SetPosition(position);
    box->node().Get<SortingGroup>()->order = field.GetSortingOrder(position.y, 0);
    box->node().GetInChildren<ParticleSystem>()->Clear();
    box->ShowLid("Closed");
    // If the chest has been opened by then, isOpen makes this late call do nothing.
    if (autoOpenDelay > 0) box->After(autoOpenDelay, [box] { box->OnTouched(); });
    return box;
}

void TreasureBox::Bind(Binder& bind) {
    bind.Field("spriteRenderer", spriteRenderer);
    bind.Value("normalBoxSprite", normalBoxSprite);
    bind.Value("bossBoxSprite", bossBoxSprite);
    bind.Value("adsBoxSprite", adsBoxSprite);
    bind.ClipEvent("EndDropEvent", &TreasureBox::EndDropEvent);
    bind.ClipEvent("OpenAnimationEvent", &TreasureBox::OpenAnimationEvent);
}

void TreasureBox::ShowLid(const char* state) {
    spriteRenderer->sprite = Sprite::Find((isBoss ? bossBoxSprite : isAds ? adsBoxSprite : normalBoxSprite) + state);
}

bool TreasureBox::CanOpen() const {
    const Player& player = Player::main();
    const Stage& stage = *BattleField::Instance()->stageInfo;
    // One of these is enough: room for an item, a stage that is no StageBoss, a level below
    // topClearStage, or nothing inside that needs room. With topClearStage at 50, level 49 passes
    // the third test and 50 does not.
    return player.IsEquipSpace(1) || stage.stageType != Stage::StageType::StageBoss ||
           stage.level < player.topClearStage || std::ranges::none_of(treasures, NeedsRoom);
}

bool TreasureBox::OnTouched() {
    if (isOpen) return false;
    if (!CanOpen()) {
        Drop::ShowBagFull();
        return false;
    }
    if (!isBoss) GameManager::LogEvent("Game", "TouchFreeBox");
    isAds ? AskForVideo() : Open();
    return true;
}

void TreasureBox::AskForVideo() {
    const std::string question = Localization::Format(
        "동영상 광고를 시청하면\n{0}를 얻을 수 있습니다.\n시청하시겠습니까?", treasures.front()->GetColorTitle());
    // Both callbacks use this box but may run only after the video, hence WhileAlive.
    const auto onWatched = WhileAlive([this] { OnVideoWatched(); });
    const auto onDenied = WhileAlive([this] { PoolingSystem::DestroyAPS(node()); });
    GameManager::TimePause();
    QZMsgBox::ShowOkCancel(question, "", [onWatched, onDenied](bool ok) {
        // Saying no leaves the chest shut, and it can be tapped again; onDenied, which removes it,
        // goes only to ShowRewardAds.
        if (ok) GameManager::ShowRewardAds([] {}, onWatched, onDenied, 0);
        GameManager::TimeResume();
    });
}

void TreasureBox::OnVideoWatched() {
    UpgradeBase::Require(kAdsUpgradeCode)->StartLevelUpProgress(true);
    Open();
    Player::UpdatedNoticePanelEvent("EventNewUser.WatchAdAsTreasureChest", 1);
}

void TreasureBox::Open() {
    // Set before the clip plays, so further taps are turned away while the lid is still closed.
    isOpen = true;
    node().Get<Animator>()->SetBool("Open", true);
}

void TreasureBox::EndDropEvent() {
    if (isBoss) ResourceManager::PlayUISound("DropBox");
}

void TreasureBox::OpenAnimationEvent() {
    ShowLid("Open");
    node().GetInChildren<ParticleSystem>()->Play();
    ResourceManager::PlayUISound("OpenBox");
    StartTask(Spray());
}

Task TreasureBox::Spray() {
    BeginSpray();
    while (!treasures.empty()) {
        DropNext(true);
        // With three treasures the drops come at about 0, 0.12 and 0.24 s, isOpenCompleted follows
        // at 0.36 and the box goes at 1.36.
        co_await Seconds{kSprayInterval};
    }
    isOpenCompleted = true;
    co_await Seconds{kLingerSeconds};
    PoolingSystem::DestroyAPS(node());
}

void TreasureBox::SpillIfEarned() {
    if (!(isBoss ? isSpraying : isOpen)) return;
    BeginSpray();
    while (!treasures.empty()) DropNext(false);
    isOpenCompleted = true;
    PoolingSystem::DestroyAPS(node());
}

void TreasureBox::BeginSpray() {
    isSpraying = true;
    // The action is taken out before it runs, so it runs once even if SpillIfEarned calls
    // BeginSpray again.
    if (const Action action = std::exchange(OpenBoxAction, nullptr)) action();
}

void TreasureBox::DropNext(bool isPlaySound) {
    // The queue lets go of the treasure before it is dropped, so Spray and SpillIfEarned cannot
    // drop the same one twice.
    const std::shared_ptr<Treasure> treasure = std::move(treasures.front());
    treasures.pop_front();
    const Vec2 position = node().Position();
    BattleField::Instance()->DropTreasure(treasure, PieceCountOf(*treasure), position, position.y, isPlaySound);
}
