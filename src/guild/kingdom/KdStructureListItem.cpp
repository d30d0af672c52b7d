/*
 * Shows one guild structure and offers what the player may do with it at the moment. `Init` fills
 * the texts, then ownership, rank and status choose between an approval button, a join button and
 * none; the last step bars actions that need the unit on the cell. The row carries out no action
 * itself: a touch ends in `touchedAction` with a name such as "Build", "Cancel" or "Confirm",
 * after a question box for approvals, requests and demolition. The button helpers and text methods
 * read `structure` unchecked, so they rely on `Init` having stored one.
 */
#include "guild/kingdom/KdStructureListItem.h"

#include <algorithm>

#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/TextFormat.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/SimpleInfoPopup.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guild/GuildManager.h"
#include "guild/kingdom/KdActionButton.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/kingdom/KdObjectView.h"
#include "guild/kingdom/KdParty.h"
#include "guild/kingdom/KdStructureUIView.h"

REGISTER_COMPONENT(KdStructureListItem);

namespace {

using Status = KdStructure::Status;
using Type = KdStructure::Type;

constexpr const char* kLineColor = "#7FAB81FF";
constexpr Color kUnaffordable = Color::FromBytes(255, 0, 0, 255);
/// What a castle makes each turn beyond its territories.
constexpr double kCastleFood = 5;

Sprite Icon(std::string_view name) {
    return ResourceManager::kingdomUI.FindSprite(name);
}

std::string Grey(std::string_view text) {
    return ColorExtension::ConvertColorText(text, KdActionButton::kHintColor);
}

}  // namespace

Handle<KdStructureListItem> KdStructureListItem::Create(const Handle<Node>& parent) {
    return Instantiate<KdStructureListItem>("Prefabs/Kingdom/KdStructureListItem", parent);
}

void KdStructureListItem::Bind(Binder& bind) {
    bind.Field("structureView", structureView);
    bind.Field("structureUIView", structureUIView);
    bind.Field("guildNameText", guildNameText);
    bind.Field("infoIcon", infoIcon);
    bind.Field("title", title);
    bind.Field("description", description);
    bind.Field("destoryButton", destoryButton);
    bind.Field("actionButton", actionButton);
    bind.Handler("TouchedDestoryButton", &KdStructureListItem::TouchedDestoryButton);
    bind.Handler("TouchedStructureView", &KdStructureListItem::TouchedStructureView);
}

void KdStructureListItem::SetInfoIconActive(bool active) {
    infoIcon->SetActive(active);
}

// Reads back what `Init` decided, so the answer means something only after it.
bool KdStructureListItem::IsDestroyShown() const {
    return destoryButton->node().IsActiveSelf();
}

void KdStructureListItem::Init(std::shared_ptr<KdStructure> shown, const KdMapData& mapData, TouchedAction action) {
    structure = std::move(shown);
    touchedAction = std::move(action);
    // With null the old content stays, and the touch handlers that need a structure return early.
    if (!structure) return;
    const KdStructure& built = *structure;
    const KdUser& unit = *mapData.myUserInfo;
    structureView->Init(structure);
    structureUIView->Init(structure);
    // Shown again first, because an earlier `Init` may have hidden it; the branches below hide it
    // where nothing can be done.
    actionButton->SetVisible(true);
    guildNameText->SetText(built.guildName);
    guildNameText->SetColor(built.GetFlagColor());
    title->SetText(KdStructureBase::GetTypeName(built.type));
    description->SetText(FormatText("{0}\n{1}", KdStructureBase::GetTypeDescription(built.type),
                                    ColorExtension::ConvertColorText(ProductionLine(mapData), kLineColor)));

    // Hidden before the ownership check, so that another guild's structure does not inherit the
    // button from what the row showed before.
    destoryButton->SetVisible(false);
    if (built.guildId != unit.guildId) {
        actionButton->SetVisible(false);
        return;
    }
    // Demolition is for the guild's master, and at `None` nothing has been asked for yet that
    // could be pulled down.
    if (GuildManager::Instance()->IsMasterMe() && built.status != Status::None) {
        destoryButton->SetVisible(true);
    }

    switch (built.status) {
        case Status::None:
        case Status::Confirm:
            // An unmet need replaces the whole description, production line included, with the
            // reason in grey. It is tested for a request already made too, so that one cannot be
            // approved while the cell falls short.
            if (const std::string missing = MissingNeed(mapData); !missing.empty()) {
                actionButton->SetVisible(false);
                description->SetText(Grey(missing));
            } else {
                SetRequestConfirmButton(built, mapData, touchedAction);
            }
            break;
        case Status::Build:
            // Without a definition the maximum is 0, which `SetJoinButton` treats as full.
            SetJoinButton(unit, KdUser::Status::Build, "Build", Localization::Format("건설"), "Build",
                          built.GetBase() ? built.GetBase()->buildMax : 0);
            break;
        case Status::Idle:
        case Status::Work:
            // Only farms and mines have work that members can join.
            if (built.type != Type::Farm && built.type != Type::Mine) {
                actionButton->SetVisible(false);
            } else {
                SetJoinButton(unit, KdUser::Status::Work, built.GetResourceIconSprite(), built.GetWorkTitle(), "Work",
                              built.GetBase() ? built.GetBase()->workMax : 0);
            }
            break;
    }
    // Approving works from anywhere; every other action needs the unit on the cell.
    if (!unit.IsEqualPos(built) && built.status != Status::Confirm) {
        // Has to follow the switch, which sets the button up, so that this hint overrides whatever
        // was allowed there.
        actionButton->SetInteractive(false, Localization::Format(KdParty::kNeedMoveHint), KdActionButton::kHintColor);
        actionButton->HideSubImage();
    }
}

std::string KdStructureListItem::ProductionLine(const KdMapData& mapData) const {
    const KdStructure& built = *structure;
    const auto tileAt = [&](const KdObject& object) { return mapData.GetTileBase(object.GetVector()); };
    switch (built.type) {
        // Sums the tiles of the guild's running territories and adds the castle's own food.
        // Territories with 3 and 4 food and 1 and 0 artifacts give 3 + 4 + 5 = 12 food and 1
        // artifact.
        case Type::Castle: {
            double food = 0;
            double artifact = 0;
            bool anyTerritory = false;
            for (const auto& each : mapData.structureDatas) {
                // Idle territories count as well as working ones; those still requested or being
                // built do not.
                if (each->type != Type::Territory || each->guildId != built.guildId || !each->IsRunningStatus()) {
                    continue;
                }
                anyTerritory = true;
                // A territory whose tile is unknown adds nothing, but still counts as one for the
                // check after the loop.
                if (const auto tile = tileAt(*each)) {
                    food += tile->food;
                    artifact += tile->artifact;
                }
            }
            // The castle's own cell counts only while no territory is running: a tile of 3 food
            // then gives 8 in all.
            if (!anyTerritory) {
                if (const auto tile = tileAt(built)) {
                    food = tile->food;
                    artifact = tile->artifact;
                }
            }
            return Localization::Format("턴당 +{0}식량 +{1}유물 생산", food + kCastleFood, artifact);
        }
        case Type::Farm:
        case Type::Mine: {
            const bool isFarm = built.type == Type::Farm;
            const auto tile = tileAt(built);
            // A farm on a tile of 2 food with an oasis of bonus 3 reads 5 a turn; a ruin on that
            // cell would add nothing to it.
            double value = tile ? (isFarm ? tile->food : tile->artifact) : 0;
            const auto resource = mapData.GetResource(built.GetVector());
            const auto bonusType = isFarm ? KdResource::Type::Oasis : KdResource::Type::AncientRuin;
            // The bonus counts even once the resource is used up.
            if (resource && resource->type == bonusType) value += resource->bonus;
            return Localization::Format("턴당 {0}생산(누적{1})", value, built.stacked);
        }
        case Type::WatchT: return Localization::Format("턴당 {0}식량 소모", 1);
        case Type::Territory: return built.GetStatusTitle();
    }
    return "";
}

// Returns the reason why the cell does not suit the structure, or an empty string when it does.
// Castles and watch towers ask nothing of the cell here.
std::string KdStructureListItem::MissingNeed(const KdMapData& mapData) const {
    const KdStructure& built = *structure;
    const auto tile = mapData.GetTileBase(built.GetVector());
    const auto resource = mapData.GetResource(built.GetVector());
    switch (built.type) {
        case Type::Mine:
            // Either source is enough. A resource counts only while some of it remains, unlike in
            // `ProductionLine`, which goes on adding its bonus.
            if ((tile && tile->artifact > 0) || (resource && resource->GetRemainArtifact() > 0)) return "";
            return Localization::Format("지역에 유물 자원이 있어야 합니다");
        case Type::Farm:
            if ((tile && tile->food > 0) || (resource && resource->GetRemainFood() > 0)) return "";
            return Localization::Format("지역에 식량 자원이 있어야 합니다");
        case Type::Territory:
            // Looks around the cell for land of the player's own guild; another guild's territory
            // does not help.
            if (mapData.FindOneAroundTerritory(mapData.myUserInfo->guildId, built.GetVector())) return "";
            return Localization::Format("주위 맞닿은 지역에 길드성이나 영토가 있어야 합니다");
        default: return "";
    }
}

// Sets up a button that joins the build or the work, or one that stops it for a member already
// taking part. The checks after the join button's `Init` can only take the right to press away.
void KdStructureListItem::SetJoinButton(const KdUser& unit, KdUser::Status doing, const std::string& icon,
                                        const std::string& joinTitle, const std::string& actionName, int maximum) {
    const KdStructure& built = *structure;
    const auto send = [this](std::string name) {
        // Reads `touchedAction` at the press and not now, so the button follows the action of the
        // latest `Init`. The name is held by value, since the string passed in is gone by then.
        return [this, name = std::move(name)] {
            if (touchedAction) touchedAction(name);
        };
    };
    // Both tests are needed: a member busy with the same kind of job on another structure must not
    // be offered a stop here. Returning early keeps a full crew or a tired unit from disabling the
    // stop.
    if (unit.status == doing && unit.targetId == built.id) {
        actionButton->Init(Icon(icon), Localization::Format("중단"), built.GetUserCountText(), send("Cancel"));
        return;
    }
    actionButton->Init(Icon(icon), joinTitle, built.GetUserCountText(), send(actionName));
    // With 5 of 5 places taken the button is barred, while the count beside it still shows why.
    if (built.userCount >= maximum) actionButton->SetInteractive(false);
    // Being worn out is tested first because it has a hint to show; any other state that forbids
    // action bars the button with an empty one.
    if (unit.IsWornOut()) {
        actionButton->SetInteractive(false, Localization::Format(KdParty::kNeedRestHint), KdActionButton::kHintColor);
    } else if (!unit.CanActionStatus()) {
        actionButton->SetInteractive(false, "", KdActionButton::kHintColor);
    }
}

// Three cases: a member with the permission approves or builds, one without it files a request,
// and once a request is waiting that member can only look on. The last case leaves `touched`
// empty.
void KdStructureListItem::SetRequestConfirmButton(const KdStructure& shown, const KdMapData& mapData,
                                                  const TouchedAction& action) {
    const bool mayApprove = GuildManager::Instance()->myMemberInfo->IsPermission(GuildMember::RankType::SubMaster);
    const bool isRequested = shown.status == Status::Confirm;
    const auto base = shown.GetBase();
    const std::string name = ColouredTitle();
    std::function<void()> touched;
    std::string buttonTitle;
    if (mayApprove) {
        buttonTitle = Localization::Format(isRequested ? "건설승인" : "건설");
        // Where nothing was requested yet, an approver sends the same "RequestConfirm" as an
        // ordinary member; "Confirm" answers a request that exists.
        const std::string answer = isRequested ? "Confirm" : "RequestConfirm";
        const std::string question = Localization::Format(
            "{0}\n(비용:{1})", Localization::Format("{0} 건설을 승인합니다.", name), shown.GetPriceTitle(mapData));
        // Holds copies and not `this`, so an answer given after the row is gone or shows another
        // structure still goes to the action it was asked for.
        touched = [question, answer, action] {
            QZMsgBox::ShowOkCancel(question, "", [answer, action](bool ok) {
                if (ok && action) action(answer);
            });
        };
    } else if (!isRequested) {
        buttonTitle = Localization::Format("건설신청");
        const std::string question =
            Localization::Format("길드 관리자에게 {0} 건설비용을 신청합니다. 계속하시겠습니까?", name);
        touched = [question, action] {
            QZMsgBox::ShowOkCancel(question, "", [action](bool ok) {
                if (ok && action) action("RequestConfirm");
            });
        };
    } else {
        buttonTitle = Localization::Format("승인대기");
    }
    // A missing definition leaves the button without a resource kind; the price is worked out for
    // this very cell.
    actionButton->Init(Icon("Confirm"), buttonTitle, base ? base->priceType : KdResourceType::None,
                       shown.CalculatePrice(mapData), touched);
    // Nothing to run means that the request awaits approval, so the button only tells the state.
    if (!touched) actionButton->SetInteractive(false);
    if (!shown.CanBuildStructure(mapData)) {
        // The text under the button is read back and set again, so that the price stays and only
        // turns red. This comes last to hold for approvers and ordinary members alike.
        actionButton->SetInteractive(false, actionButton->sub().GetText(), kUnaffordable);
    }
}

void KdStructureListItem::TouchedDestoryButton() {
    if (!structure) return;
    const KdStructure& built = *structure;
    // A castle goes last: its guild has nothing left on the map but what stands on its cell.
    const bool isCastleInUse = built.type == Type::Castle && built.IsExistStatus() &&
                               std::ranges::any_of(KdMapData::Instance()->structureDatas, [&](const auto& other) {
                                   // The castle itself is left out by its cell. Anything else of
                                   // the guild counts whatever its status, even a structure that
                                   // is only requested.
                                   return other->guildId == built.guildId && !other->IsEqualPos(built);
                               });
    // A castle that still awaits approval is not held back, since `IsExistStatus` begins with
    // `Build`.
    if (isCastleInUse) {
        QZMsgBox::Show(Localization::Format("건물과 영토를 모두 철거 후에 실행할 수 있습니다"), "");
        return;
    }
    // The action is copied into the answer, so it does not depend on the row still being there.
    QZMsgBox::ShowOkCancel(Localization::Format("{0} 건물을 즉시 철거하시겠습니까?", ColouredTitle()), "",
                           [action = touchedAction](bool ok) {
                               if (ok && action) action("Destory");
                           });
}

// Takes both text and colour from the title label, so it is right only once `Init` has filled
// that.
std::string KdStructureListItem::ColouredTitle() const {
    return ColorExtension::ConvertColorText(title->GetText(), title->GetColor());
}

void KdStructureListItem::TouchedStructureView() {
    if (!structure) return;
    // May be null; the popup then opens with the title and an empty body.
    const auto base = structure->GetBase();
    SimpleInfoPopup::Instance()->Show(structureView->box().CanvasRect().Center(),
                                      structureView->node().GetInChildren<Image>()->GetSprite(), title->GetText(),
                                      base ? base->GetTypeDetailDescription() : "", title->GetColor());
}
