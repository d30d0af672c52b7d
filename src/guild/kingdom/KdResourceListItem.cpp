/*
 * Shows the bonus resource of a cell and runs its loot button. `Init` fills the texts and sets the
 * button up, then `UpdateAttackButton` decides whether it can be pressed and which hint it
 * carries. A polling task repeats that decision, since the time, the party and the unit's position
 * can change without a new `Init`. A press asks for confirmation, requests the "Loot" action for
 * the cell and then runs the caller's callback.
 */
#include "guild/kingdom/KdResourceListItem.h"

#include "core/app/ResourceManager.h"
#include "core/framework/CurrencyConverter.h"
#include "core/framework/TextFormat.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/SimpleInfoPopup.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guild/GuildManager.h"
#include "guild/kingdom/KdActionButton.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/kingdom/KdObjectView.h"
#include "guild/kingdom/KdParty.h"

REGISTER_COMPONENT(KdResourceListItem);

namespace {

constexpr float kPopupWidth = 600;
constexpr const char* kUsedUpHint = "자원고갈";
constexpr const char* kLootQuestion =
    "자원을 약탈하시겠습니까? 약탈한 자원은 소속된 길드의 영토로 운반해야 합니다.\n(획득되는 자원의 수는 무작위이며 "
    "일부는 손실됩니다)";

std::string BonusLabel(KdResource::Type type) {
    switch (type) {
        case KdResource::Type::Oasis: return Localization::Format("식량");
        case KdResource::Type::AncientRuin: return Localization::Format("유물");
        default: return "";
    }
}

}  // namespace

void KdResourceListItem::Bind(Binder& bind) {
    bind.Field("resourceView", resourceView);
    bind.Field("title", title);
    bind.Field("description", description);
    bind.Field("actionButton", actionButton);
    bind.Handler("TouchedResourceView", &KdResourceListItem::TouchedResourceView);
}

void KdResourceListItem::OnActivated() {
    StartTask(PollAttackButton());
}

void KdResourceListItem::Init(std::shared_ptr<KdResource> shown, std::function<void()> looted) {
    resource = std::move(shown);
    LootedAction = std::move(looted);
    // With null the old texts stay, and the empty `resource` makes the poll and a touch on the
    // picture do nothing.
    if (!resource) return;
    resourceView->Init(resource);
    title->SetText(resource->GetTitle());
    description->SetText(
        FormatText("{0}\n{1} / {2}", resource->GetDescription(),
                   Localization::Format("{0}보너스 +{1}", BonusLabel(resource->type),
                                        CurrencyConverter::ToCurrency(resource->bonus)),
                   Localization::Format("남은자원 {0}", CurrencyConverter::ToCurrency(resource->remain))));
    const KdMapData& mapData = *KdMapData::Instance();
    // On land of the player's own guild there is no looting, so the button is hidden and not set
    // up.
    if (mapData.GetTerritoryOwner(resource->GetVector()) == mapData.myUserInfo->guildId) {
        actionButton->SetVisible(false);
        return;
    }
    actionButton->SetVisible(true);
    actionButton->Init(ResourceManager::kingdomUI.GetSprite("Attack"), Localization::Format("약탈"),
                       resource->GetTimeText(), [this] { TouchedAttackButton(); });
    UpdateAttackButton();
}

void KdResourceListItem::UpdateAttackButton() {
    // The poll can tick before `Init` has given a resource. A hidden button means the guild's own
    // land, where there is nothing to decide.
    if (!resource || !actionButton->node().IsActiveSelf()) return;
    const KdUser& unit = *KdMapData::Instance()->myUserInfo;
    const auto hint = [&](bool active, std::string text) {
        actionButton->SetInteractive(active, std::move(text), KdActionButton::kHintColor);
    };
    // The first match wins, so a loot under way or a goal still ahead shows its time even if the
    // resource is used up or the unit stands elsewhere.
    if (resource->status == KdResource::Status::Loot ||
        (resource->IsValidGoal() && resource->GetRemainSecondsToGoal() > 0)) {
        hint(false, resource->GetTimeText());
    } else if (resource->remain <= 0) {
        // The server turns away a loot of a used-up resource, so it is not offered.
        hint(false, Localization::Format(kUsedUpHint));
    } else if (KdParty::IsEmpty()) {
        // Stays pressable in spite of its hint, so that the touch can reach `ShowEmptyBox`.
        hint(true, Localization::Format(KdParty::kNeedPartyHint));
    } else if (unit.IsEqualPos(*resource)) {
        hint(!unit.IsWornOut(), unit.IsWornOut() ? Localization::Format(KdParty::kNeedRestHint) : "");
    } else {
        hint(false, Localization::Format(KdParty::kNeedMoveHint));
    }
}

Task KdResourceListItem::PollAttackButton() {
    while (true) {
        // Waits before its first look, because `Init` makes one itself.
        co_await Seconds{kPollSeconds};
        UpdateAttackButton();
    }
}

void KdResourceListItem::TouchedAttackButton() {
    // Checked again here, as an empty party leaves the button pressable.
    if (KdParty::IsEmpty()) {
        KdParty::ShowEmptyBox();
        return;
    }
    const int owner = KdMapData::Instance()->GetTerritoryOwner(resource->GetVector());
    std::string question = Localization::Format(kLootQuestion);
    // Only another guild's land adds the penalty line; an owner of 0 and the player's own guild
    // get the plain question.
    if (owner != 0 && owner != GuildManager::Instance()->guild->id) question += KdParty::PenaltyLine();
    // The box can be answered long after the touch and the answer uses `this`, hence the
    // `WhileAlive` wrapper.
    QZMsgBox::ShowOkCancel(std::move(question), "", WhileAlive([this](bool ok) {
                               if (!ok) return;
                               KdMapData::Instance()->RequestUserAction("Loot", resource->GetVector(), "");
                               if (LootedAction) LootedAction();
                           }));
}

void KdResourceListItem::TouchedResourceView() {
    if (!resource) return;
    SimpleInfoPopup::Instance()->Show(resourceView->box().CanvasRect().Center(),
                                      resourceView->node().GetInChildren<Image>()->GetSprite(), title->GetText(),
                                      resource->GetDetailDescription(), title->GetColor(), kPopupWidth);
}
