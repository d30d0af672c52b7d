/*
 * Shows one unit as a list row with a detail part for its heroes, strength, battle bonus and
 * buttons. Init fills the row, while opening the detail first obtains pvpRank: from KdParty for
 * the player's own unit, by a request for another's. A foreign unit may need a second request for
 * guild stocks, and the loading panel stays up across both. Opening, re-initialising an open row
 * and a rank update all end in UpdateRankUI and UpdateDetailButtons, which work from kdUser and
 * pvpRank.
 */
#include "guild/kingdom/KdUserListItem.h"

#include <cmath>

#include "core/app/AccountManager.h"
#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/CurrencyConverter.h"
#include "core/framework/TextFormat.h"
#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/net/TextMap.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/SimpleInfoPopup.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Box.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "guild/GuildManager.h"
#include "guild/kingdom/KdActionButton.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/kingdom/KdParty.h"
#include "guild/kingdom/KdUserView.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "player/records/Account.h"
#include "player/records/Rank.h"
#include "protocol/RankApi.h"
#include "screens/heroes/heroes/SimpleHeroItem.h"

REGISTER_COMPONENT(KdUserListItem);

namespace {

constexpr Color kRed = Color::FromBytes(255, 0, 0, 255);
constexpr Color kGold = Color::FromBytes(195, 163, 80, 255);
constexpr Color kGreen = Color::FromBytes(0, 255, 0, 255);
constexpr Color kBeige = Color::FromBytes(226, 213, 193, 255);

Sprite Icon(std::string_view name) {
    return ResourceManager::kingdomUI.FindSprite(name);
}

Color BonusColor(float bonus) {
    return bonus > 0 ? kGreen : bonus < 0 ? kRed : kBeige;
}

/// A bonus as a whole percentage, cut towards minus infinity in single precision.
int Percent(float bonus) {
    // 0.125 becomes 12 and -0.125 becomes -13, so a malus is never shown smaller than it is.
    return static_cast<int>(std::floor(bonus * 100.f));
}

// A unit under attack is busy even while its own status is still Idle or Rest. Moving does not
// count here, so the organise button tests for it separately.
bool IsBusy(const KdUser& unit) {
    return !unit.CanActionStatus() || unit.attacker != 0;
}

}  // namespace

Handle<KdUserListItem> KdUserListItem::Create(const Handle<Node>& parent) {
    return Instantiate<KdUserListItem>("Prefabs/Kingdom/KdUserListItem", parent, false);
}

void KdUserListItem::Bind(Binder& bind) {
    bind.Field("userView", userView);
    bind.Field("guildNameText", guildNameText);
    bind.Field("detailPanel", detailPanel);
    bind.Field("detailButton", detailButton);
    bind.Field("attackButton", attackButton);
    bind.Field("organizeButton", organizeButton);
    bind.Field("heroItems", heroItems);
    bind.Field("userName", userName);
    bind.Field("description", description);
    bind.Field("offensiveText", offensiveText);
    bind.Field("defenceText", defenceText);
    bind.Field("sprintImage", sprintImage);
    bind.Field("fatigueText", fatigueText);
    bind.Field("foodImage", foodImage);
    bind.Field("foodText", foodText);
    bind.Field("artifactImage", artifactImage);
    bind.Field("artifactText", artifactText);
    bind.Field("battleBonusPanel", battleBonusPanel);
    bind.Field("bonusIcon", bonusIcon);
    bind.Field("bonusText", bonusText);
    bind.Handler("TouchedDetailButton", &KdUserListItem::TouchedDetailButton);
    bind.Handler("TouchedHideDetailButton", &KdUserListItem::TouchedHideDetailButton);
    bind.Handler("TouchedBattleBonus", &KdUserListItem::TouchedBattleBonus);
}

void KdUserListItem::OnActivated() {
    Listen(Player::UpdatedRankEvent, &KdUserListItem::UpdatedRank);
}

// May be called again for a row already in use, with a newer object for the same unit or with
// another unit. A null unit leaves the row unchanged.
void KdUserListItem::Init(std::shared_ptr<KdUser> shown, AttackAction attack, std::function<void()> organize) {
    if (!shown) return;
    // Has to be worked out before kdUser is replaced on the next line; afterwards the comparison
    // would always hold.
    const bool isSameUnit = kdUser && kdUser->id == shown->id;
    kdUser = std::move(shown);
    const KdUser& unit = *kdUser;
    // The button keeps its own shared pointer to the unit given in this call, so each Init must
    // set the action again to make it attack the current object.
    attackButton->Init(Icon("Attack"), Localization::Format("공격"), 0, [attack = std::move(attack), user = kdUser] {
        if (attack) attack(user);
    });
    organizeButton->Init(Icon("Organize"), Localization::Format("편성"), 0, std::move(organize));
    // Another unit closes the detail, because pvpRank still belongs to the former one. The same
    // unit keeps an open detail and has its bonus and buttons refreshed.
    if (!isSameUnit) {
        SetDetailPanelActive(false);
    } else if (IsDetailOpen()) {
        SetDetailPanelActive(true);
    }

    userView->Init(kdUser);
    guildNameText->SetText(unit.guildName);
    guildNameText->SetColor(unit.GetFlagColor());
    userName->SetText(unit.name);
    userName->SetColor(unit.IsChaotic() ? kRed : kGold);
    sprintImage->SetActive(unit.sprint > 0);
    // Rounded down for display, while the colour uses the exact value: 99.7 reads 99.
    fatigueText->SetText(std::to_string(static_cast<int>(std::floor(unit.fatigue))));
    fatigueText->SetColor(unit.IsWornOut() ? kRed : kBeige);
    // Food and artifact are hidden together with their icons when the unit carries none.
    foodImage->SetActive(unit.food != 0);
    foodText->SetVisible(unit.food != 0);
    foodText->SetText(std::to_string(unit.food));
    artifactImage->SetActive(unit.artifact != 0);
    artifactText->SetVisible(unit.artifact != 0);
    artifactText->SetText(std::to_string(unit.artifact));
    description->SetText(FormatText("{0} <color=#AAAAAA>|</color>  {1} {2}\n{3}",
                                    GuildMember::GetRankTitle(static_cast<GuildMember::RankType>(unit.rank)),
                                    Localization::Format("시즌기여도"), CurrencyConverter::ToCurrency(unit.exp),
                                    ColorExtension::ConvertColorText(unit.GetStatusTitle(), "#7FAB81FF")));
}

bool KdUserListItem::IsDetailOpen() const {
    return detailPanel->IsActiveSelf();
}

bool KdUserListItem::IsMine() const {
    return kdUser && kdUser->playerId == AccountManager::Instance()->account->playerId;
}

// The detail panel and the button that opens it are shown in turn. Rank and buttons are refreshed
// on opening alone, so pvpRank must be set before this is called with true.
void KdUserListItem::SetDetailPanelActive(bool active) {
    detailPanel->SetActive(active);
    detailButton->SetActive(!active);
    if (!active) return;
    UpdateRankUI();
    UpdateDetailButtons();
}

void KdUserListItem::TouchedDetailButton() {
    if (!kdUser) return;
    if (IsMine()) {
        // The player's own party is at hand locally, so this branch needs neither a request nor
        // the loading panel.
        pvpRank = KdParty::Entry();
        OpenDetail();
        return;
    }
    // The reply handling has to end this process on each of its paths: ReceivedRank does so for an
    // error, OpenForeignDetail for the others.
    LoadingPanel::Instance()->StartProcess();
    const auto season = ValueOr(DataManager::Instance()->rankInfos, RankInfo::Type::Kingdom);
    // Without a known kingdom season the request is sent with number 0.
    Api::Send<protocol::GetRank>(
        {.playerId = kdUser->playerId, .type = EnumName(RankInfo::Type::Kingdom), .num = season ? season->num : 0},
        WhileAlive([this](const NetworkData& reply) { ReceivedRank(reply); }));
}

void KdUserListItem::ReceivedRank(const NetworkData& reply) {
    // A player without an entry is a normal answer: the detail opens with a null rank, which
    // UpdateRankUI shows as zeros and empty hero slots. Other error codes leave the detail closed.
    if (reply.errorCode == protocol::Code::NoEntry) {
        pvpRank = nullptr;
        OpenForeignDetail();
    } else if (reply.errorCode != 0) {
        LoadingPanel::Instance()->EndProcess();
        QZMsgBox::ShowNetworkError();
    } else {
        pvpRank = reply.items.Get<std::shared_ptr<Rank>>(protocol::GetRank::kRank);
        // The rank is initialised before the detail opens, since UpdateRankUI then sets the bonus
        // on it and reads its points and heroes.
        if (pvpRank) pvpRank->InitFromServer();
        OpenForeignDetail();
    }
}

void KdUserListItem::OpenDetail() {
    SetDetailPanelActive(true);
    // The detail grows the row downwards, where the list ends above the panel's buttons.
    if (const auto list = node().GetInParents<ScrollView>()) list->ScrollIntoView(box());
}

void KdUserListItem::OpenForeignDetail() {
    KdMapData& mapData = *KdMapData::Instance();
    // A bonus that does not depend on guild food can be shown at once. Otherwise the stocks are
    // fetched first, and the detail opens from that callback.
    if (!mapData.IsBonusOnGuildFood(*kdUser)) {
        LoadingPanel::Instance()->EndProcess();
        return OpenDetail();
    }
    // The bonus shown is the one that the server fights with, which keeps the watch towers by their own guild's food.
    mapData.RequestGuildStocks([open = WhileAlive([this] { OpenDetail(); })] {
        // Ending the process stands outside WhileAlive, so the loading panel is lifted even if
        // this row has been destroyed; the opening alone depends on the row.
        LoadingPanel::Instance()->EndProcess();
        open();
    });
}

void KdUserListItem::UpdatedRank() {
    // The organise button is made visible for the player's own unit alone. Without this test a row
    // with another player's unit would have its rank replaced by the player's party.
    if (!organizeButton->node().IsActive()) return;
    pvpRank = KdParty::Entry();
    UpdateRankUI();
    UpdateDetailButtons();
}

// Writes the bonus, the strength figures and the hero slots. The bonus comes from the map data and
// is shown even when there is no rank.
void KdUserListItem::UpdateRankUI() {
    if (!kdUser) return;
    const float bonus = KdMapData::Instance()->GetBattleBonusSum(*kdUser);
    const Color colour = BonusColor(bonus);
    offensiveText->SetColor(colour);
    defenceText->SetColor(colour);
    bonusText->SetColor(colour);
    if (const auto icon = bonusIcon->Get<Graphic>()) icon->SetColor(colour);
    // One icon serves both directions: a negative bonus turns it upside down, zero leaves it
    // upright.
    bonusIcon->SetLocalRotation(bonus < 0 ? 180 : 0);
    bonusText->SetText(FormatText("{0}%", Percent(bonus)));
    // The conditional yields a temporary list in both cases, and the const reference keeps it
    // alive to the end of the method.
    const auto& heroes = pvpRank ? pvpRank->heroList : std::vector<std::shared_ptr<Creature>>{};
    if (pvpRank) {
        // The bonus is set before the two points are read, so that figures which depend on it are
        // current.
        pvpRank->SetBattleBonus(bonus);
        offensiveText->SetText(CurrencyConverter::ToExtensionCurrencyString(pvpRank->offensivePoint));
        defenceText->SetText(CurrencyConverter::ToExtensionCurrencyString(pvpRank->defencePoint));
    } else {
        offensiveText->SetText("0");
        defenceText->SetText("0");
    }
    // Every slot is written, so heroes of a former rank do not linger: three heroes in five slots
    // leave null for the last two. Heroes beyond the last slot are not shown.
    for (size_t slot = 0; slot < heroItems.size(); ++slot) {
        heroItems[slot]->Init(slot < heroes.size() ? heroes[slot] : nullptr);
    }
}

// Hides both buttons first, so that the early returns for a missing unit or a guild mate leave
// none. After that the first obstacle found decides the hint, which makes the order of the tests
// matter.
void KdUserListItem::UpdateDetailButtons() {
    attackButton->SetVisible(false);
    organizeButton->SetVisible(false);
    if (!kdUser) return;
    const KdMapData& mapData = *KdMapData::Instance();
    const KdUser& mine = *mapData.myUserInfo;
    const KdUser& unit = *kdUser;
    const auto hint = [](KdActionButton& button, bool active, std::string text) {
        button.SetInteractive(active, std::move(text), KdActionButton::kHintColor);
    };
    if (IsMine()) {
        organizeButton->SetVisible(true);
        if (!mapData.IsInMyCastle()) {
            // Away from the castle the button stays pressable and just carries a hint; moving,
            // fighting or being attacked disables it and shows the status instead.
            hint(*organizeButton, true, Localization::Format(KdParty::kNeedMoveHint));
        } else if (mine.status == KdUser::Status::Move || IsBusy(mine)) {
            hint(*organizeButton, false, mine.GetStatusTitle());
        } else {
            hint(*organizeButton, true, "");
        }
        return;
    }
    if (unit.guildId == GuildManager::Instance()->guild->id) return;
    attackButton->SetVisible(true);
    if (KdParty::IsEmpty()) {
        // The missing party leaves the attack button pressable, unlike the four obstacles tested
        // after it. It comes first, so it hides a busy or distant unit's hint.
        hint(*attackButton, true, Localization::Format(KdParty::kNeedPartyHint));
    } else if (IsBusy(mine)) {
        // The player's own state is named before the target's, so when both are busy the hint
        // tells what the player's unit is doing.
        hint(*attackButton, false, mine.GetStatusTitle());
    } else if (IsBusy(unit)) {
        hint(*attackButton, false, unit.GetStatusTitle());
    } else if (!mapData.IsAttackDistance(unit.GetVector())) {
        hint(*attackButton, false, Localization::Format(KdParty::kNeedMoveHint));
    } else if (mine.IsWornOut()) {
        hint(*attackButton, false, Localization::Format(KdParty::kNeedRestHint));
    } else {
        hint(*attackButton, true, "");
    }
}

void KdUserListItem::TouchedBattleBonus() {
    if (!kdUser) return;
    std::string lines;
    // Each entry is cut to a whole percent by itself, so two bonuses of 0.125 read 12% each
    // although together they make 25%.
    for (const auto& [name, value] : KdMapData::Instance()->GetBattleBonus(*kdUser)) {
        const Color colour = value > 0 ? kGreen : value < 0 ? kRed : KdActionButton::kHintColor;
        if (!lines.empty()) lines += "\n";
        lines += ColorExtension::ConvertColorText(FormatText("{0} {1}%", name, Percent(value)), colour);
    }
    // A unit without bonuses gets a single 0% line, so that the pop-up is not empty.
    if (lines.empty()) lines = ColorExtension::ConvertColorText("0%", KdActionButton::kHintColor);
    SimpleInfoPopup::Instance()->Show(bonusIcon->Get<Box>()->CanvasRect().Center(), Sprite{},
                                      Localization::Format("전투 보너스"), lines, kBeige);
}
