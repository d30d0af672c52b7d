// The tile panel's unit actions: the attack on another guild's unit, the kingdom party and the item list.

#include "battle/field/BattleField.h"
#include "battle/hud/BuyButton.h"
#include "battle/hud/BuyListItem.h"
#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/CurrencyConverter.h"
#include "core/net/NetworkData.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/UIOver.h"
#include "engine/text/RichText.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/kingdom/KdMapViewer.h"
#include "guild/kingdom/KdParty.h"
#include "guild/kingdom/KdTileActionPanel.h"
#include "model/Jewel.h"
#include "model/UpgradeBase.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/Rank.h"
#include "player/stage/Stage.h"
#include "protocol/KingdomApi.h"
#include "screens/Dialogs.h"
#include "screens/heroes/heroes/HeroSelectionPanel.h"

namespace {

constexpr const char* kUnknownError = "알수없는 오류가 발생하였습니다. '설정>오류신고'기능으로 문의메일 부탁드립니다";

// Takes the untranslated text and passes it through Localization::Format itself, so a caller must
// not translate first. BuyItem goes straight to QZMsgBox because its refusal arrives as finished
// text.
void ShowBox(const std::string& code) {
    QZMsgBox::Show(Localization::Format(code), "");
}

}  // namespace

// Nothing is sent from here. A null target is dropped silently, an empty party or too great a
// distance ends in a message box, and otherwise the question's confirmation leads on to
// StartAttack.
void KdTileActionPanel::AttackUser(std::shared_ptr<KdUser> target) {
    if (!target) return;
    if (KdParty::IsEmpty()) return KdParty::ShowEmptyBox();
    if (!MapData().IsAttackDistance(target->GetVector())) return ShowBox("이동한 후 공격할 수 있습니다.");
    // The name goes through LiteralInRichText before the colour is wrapped round it. In the other
    // order the colour markup itself would be handed to that call.
    std::string question = Localization::Format(
        "{0}님을 공격하시겠습니까?", ColorExtension::ConvertColorText(LiteralInRichText(target->name), "#D5C180"));
    // The penalty line is added for a target whose chaotic time has run out or was never set;
    // attacking a chaotic unit is asked about without it.
    if (!target->IsChaotic()) question += KdParty::PenaltyLine();
    // The callback shares ownership of the target, so the unit object stays valid while the
    // question is open, even if the map data drops it meanwhile.
    AskFirst(std::move(question), WhileAlive([this, target] { StartAttack(target); }));
}

// Works out both bonuses once, sends them with the attack request and carries them on to
// StartFight. A later "Win" request therefore repeats the same two numbers, even if the map has
// changed between the calls.
void KdTileActionPanel::StartAttack(std::shared_ptr<KdUser> target) {
    KdMapData& mapData = MapData();
    const float myBonus = mapData.GetBattleBonusSum(*mapData.myUserInfo);
    const float enemyBonus = mapData.GetBattleBonusSum(*target);
    const auto tile = mapData.GetTileBase(target->GetVector());
    // A cell without an installed tile counts as plains, so the fight still gets a backdrop.
    const KdTileBase::Type tileType = tile ? tile->type : KdTileBase::Type::Plains;
    const int targetId = target->id;
    mapData.RequestAttackAction("Attack", targetId, myBonus, enemyBonus,
                                WhileAlive([this, tileType, targetId, myBonus, enemyBonus](const NetworkData& reply) {
                                    StartFight(reply, tileType, targetId, myBonus, enemyBonus);
                                }));
}

// Receives the answer to the attack request and either opens the battle stage or reports a win at
// once. The panel is hidden before anything is checked, so the error box also appears without it.
void KdTileActionPanel::StartFight(const NetworkData& reply, KdTileBase::Type tileType, int targetId, float myBonus,
                                   float enemyBonus) {
    Hide();
    using Reply = protocol::SetAttackAction;
    // Contains is asked before Get for both ranks, so a reply that lacks an entry turns into a
    // null pointer and reaches the shared check below.
    const auto myRank =
        reply.items.Contains(Reply::kMyRank) ? reply.items.Get<std::shared_ptr<Rank>>(Reply::kMyRank) : nullptr;
    const auto enemyRank =
        reply.items.Contains(Reply::kEnemyRank) ? reply.items.Get<std::shared_ptr<Rank>>(Reply::kEnemyRank) : nullptr;
    // Without both entries there is nobody to fight, and no fight is won for nothing either.
    if (!myRank || !enemyRank) return ShowBox(kUnknownError);
    // Both ranks are initialised before the hero list and the battle bonus are read and before the
    // stage receives them; keep this order.
    myRank->InitFromServer();
    enemyRank->InitFromServer();
    // An enemy without heroes, or with a bonus of -1 or lower, is not fought: -0.99 still opens a
    // stage, -1 does not. The negated comparison also lets a NaN bonus through to the stage.
    if (!enemyRank->heroList.empty() && !(enemyRank->battleBonus() <= -1)) {
        BattleField::Instance()->StartStage(Stage::CreateKingdomPvpStage(
            myRank, enemyRank, KdTileBase::GetBgName(tileType), reply.items.Get<int>(Reply::kLimitTime)));
        // Leaving here keeps the "Win" request below for the enemy that cannot fight; a started
        // stage must not report a win from this method.
        return;
    }
    // The reply handler captures nothing of the panel, so the message appears whether or not the
    // panel still exists.
    MapData().RequestAttackAction("Win", targetId, myBonus, enemyBonus,
                                  [](const NetworkData&) { ShowBox("전투력이없는 적을 물리 쳤습니다!"); });
}

// Works from the castle alone. The dim laid before the selection opens is lifted in the upload's
// callback, not when the selection reports back.
void KdTileActionPanel::ShowHeroSelectionPanel() {
    if (!MapData().IsInMyCastle()) return ShowBox(KdParty::kGoToCastle);
    const auto entry = KdParty::Entry();
    if (!entry) return;
    SetDim(true);
    HeroSelectionPanel::Instance()->Show(UIOver::Instance()->popupContainer, entry, WhileAlive([this, entry] {
                                             // The entry is rebuilt before the upload, so what is
                                             // sent reflects the heroes just chosen.
                                             entry->VerifyAndRebuidPlayerRank();
                                             DataManager::Instance()->UploadRank(
                                                 entry, "create", 0, true, WhileAlive([this](int) { SetDim(false); }));
                                         }));
}

void KdTileActionPanel::TouchedItemButton() {
    ShowSubPanel(itemPanel);
    CreateItems();
}

void KdTileActionPanel::CreateItems() {
    itemCoinText->SetText(CurrencyConverter::ToCurrency(Player::main().GetJewel(Jewel::Type::WorldCoin)));
    // The old rows go first; without this each visit to the item list would append another full
    // set.
    itemScrollRect->Content().node().DestroyChildren();
    for (const KdItems::Kind kind : KdItems::kKinds) AddItem(kind);
}

void KdTileActionPanel::AddItem(KdItems::Kind kind) {
    // This reference serves the creation of the row and is not captured below, because the update
    // action can run long after this method has returned.
    const KdUser& unit = *MapData().myUserInfo;
    const auto item = BuyListItem::Create(Handle<Node>(&itemScrollRect->Content().node()), KdItems::Row(kind, unit),
                                          ResourceManager::GetJewelColor(Jewel::Type::Gold), false);
    item->node().name = KdItems::Code(kind);
    // Stored on the row so that it can be refreshed later, and run once below for the first fill.
    // It reads myUserInfo anew on each run, so title and description follow the unit's present
    // state.
    item->UpdateUIAction = [this, item, kind] {
        const KdUser& own = *MapData().myUserInfo;
        const auto& row = item->upgradeBase;
        item->SetUI(ResourceManager::menuIcons.GetSprite(KdItems::Code(kind)), KdItems::Title(kind, own),
                    KdItems::Description(kind, *row, own));
        item->buyButton->Init(row, WhileAlive([this, kind, item] { BuyItem(kind, Handle<Node>(&item->node())); }));
    };
    item->UpdateUIAction();
}

// The row comes as a node handle and is tested first, since it may have been destroyed by a
// rebuild of the list. A refusal, given as a non-empty text, ends the purchase before any payment
// is asked for.
void KdTileActionPanel::BuyItem(KdItems::Kind kind, const Handle<Node>& rowNode) {
    if (!rowNode) return;
    const Handle<BuyListItem> item = rowNode->Get<BuyListItem>();
    if (const std::string refusal = KdItems::Refusal(kind, MapData()); !refusal.empty()) {
        QZMsgBox::Show(refusal, "");
        return;
    }
    // What the panel does around the use of the item: a castle portal makes the viewer set its
    // position again and closes the panel, while the other kinds return to the rows. WhileAlive
    // ties it to the panel, unlike the purchase itself.
    const auto before = WhileAlive([this, kind] {
        if (kind != KdItems::Kind::CastlePortal) return ShowRows();
        if (viewer) viewer->needInitializePosition = true;
        Hide();
    });
    // The paid step keeps to the map data: a payment is used or refunded even when the panel has gone meanwhile.
    item->buyButton->ConfirmQuestionWithAfterAction(
        QuestionAbout(item->titleText->GetText(), Localization::Format("구매하시겠습니까?")),
        [kind, row = item->upgradeBase, before, mapData = Handle<KdMapData>(&MapData())] {
            // The map data handle is tested inside this callback and not before the save starts,
            // because the map can disappear while the save is under way.
            DataManager::Instance()->SaveWithServerRetry([kind, row, before, mapData] {
                if (mapData) {
                    KdItems::Use(kind, row, *mapData, before);
                } else {
                    KdItems::Refund(*row);
                }
            });
        });
}
