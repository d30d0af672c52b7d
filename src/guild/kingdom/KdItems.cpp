/*
 * Describes the items and carries out the paid use of one. Row, Title, Description and Refusal
 * serve the offer, reading the unit's present state; Use comes after the payment and runs Refusal
 * again before it sends anything. From there a use ends in one of two ways: the request goes
 * through and the payment stands, or Refund undoes it. RequestName and the row's value are what
 * tell the server which effect is meant.
 */
#include "guild/kingdom/KdItems.h"

#include "core/framework/ColorExtension.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/base/Numbers.h"
#include "guild/kingdom/KdMapData.h"
#include "model/UpgradeBase.h"
#include "player/DataManager.h"
#include "player/Player.h"

namespace {

constexpr Color kGrey{0.5f, 0.5f, 0.5f, 1};
// Shared by the portal's description, as a warning beforehand, and by its refusal, so both say the
// same.
constexpr const char* kExposed = "다른 길드의 시야에 노출된 상태에서는 사용할 수 없습니다.";
constexpr const char* kCannotAct = "전투 또는 부활 상태에서 할 수 없는 행동입니다.";

bool IsPotion(KdItems::Kind kind) {
    return kind == KdItems::Kind::Stamina || kind == KdItems::Kind::BulkStamina;
}

}  // namespace

std::string KdItems::Code(Kind kind) {
    switch (kind) {
        case Kind::CastlePortal: return "KdCastlePortal";
        case Kind::Sprint: return "KdSprint";
        case Kind::Stamina: return "KdStaminaPotion";
        case Kind::BulkStamina: return "KdBulkStaminaPotion";
    }
    return "";
}

std::shared_ptr<UpgradeBase> KdItems::Row(Kind kind, const KdUser& unit) {
    const auto row = UpgradeBase::Require(Code(kind));
    // The sprint's level follows the unit's sprint count rather than the stored row, so a unit
    // with 3 sprints gets a copy at level 3. Use and Refund then change that copy.
    return kind == Kind::Sprint ? row->CloneAtLevel(unit.sprint) : row;
}

std::string KdItems::Title(Kind kind, const KdUser& unit) {
    switch (kind) {
        case Kind::CastlePortal: return Localization::Format("길드성 포탈");
        case Kind::Sprint: return Localization::Format("전력 질주") + FormatText(" +{0}", unit.sprint);
        case Kind::Stamina: return Localization::Format("피로회복 물약");
        case Kind::BulkStamina: return Localization::Format("대량 피로회복 물약");
    }
    return "";
}

std::string KdItems::Description(Kind kind, const UpgradeBase& row, const KdUser& unit) {
    switch (kind) {
        case Kind::CastlePortal:
            return Localization::Format("길드성으로 즉시 이동합니다") + "\n" +
                   ColorExtension::ConvertColorText(Localization::Format(kExposed), kGrey);
        case Kind::Sprint:
            // With a sprint count of 3 the title ends in +3 and this line speaks of the next 4
            // cells. At the top level there is no next step, so the text is empty.
            return row.isMaxLevel() ? ""
                                    : Localization::Format("다음 {0}칸까지 이동속도가 2배가 됩니다", unit.sprint + 1);
        case Kind::Stamina:
        case Kind::BulkStamina: return Localization::Format("피로 {0}을 즉시 회복합니다", ToInt(row.GetValue()));
    }
    return "";
}

std::string KdItems::Refusal(Kind kind, const KdMapData& mapData) {
    const KdUser& unit = *mapData.myUserInfo;
    if (kind == Kind::CastlePortal) {
        // The portal needs a unit that may act, a castle to go to and a unit that is not there
        // already. Exposure is tested last, so its message appears only when nothing else stands
        // in the way.
        if (!unit.CanActionStatus() || !mapData.GetMyCastle() || mapData.IsInMyCastle()) {
            return Localization::Format("불가능한 행동입니다.");
        }
        return mapData.IsExposed() ? Localization::Format(kExposed) : "";
    }
    // Comes before the status test: a unit without fatigue that also may not act is told about the
    // fatigue.
    if (IsPotion(kind) && unit.fatigue <= 0) return Localization::Format("회복할 피로가 없습니다");
    return unit.CanActionStatus() ? "" : Localization::Format(kCannotAct);
}

std::string KdItems::RequestName(Kind kind) {
    switch (kind) {
        case Kind::CastlePortal: return "CastlePortal";
        case Kind::Sprint: return "Sprint";
        case Kind::Stamina:
        // Both potions send the same action; the amount that sets them apart travels as the row's
        // value.
        case Kind::BulkStamina: return "Stamina";
    }
    return "";
}

void KdItems::Use(Kind kind, std::shared_ptr<UpgradeBase> row, KdMapData& mapData, std::function<void()> before) {
    // The save that runs this step stores whatever it leaves: the refunded record as well as the paid one.
    if (const std::string refusal = Refusal(kind, mapData); !refusal.empty()) {
        Refund(*row);
        QZMsgBox::Show(refusal, "");
        return;
    }
    if (before) before();
    // The callback holds the row by shared pointer, so it is still there when a late refusal has
    // to be refunded.
    mapData.RequestItemAction(RequestName(kind), mapData.myUserInfo->GetVector(), row->GetValue(),
                              [row](int /*errorCode*/) {
                                  Refund(*row);
                                  // The save that took the payment does not cover this later
                                  // change, so the refund needs a save of its own.
                                  DataManager::Instance()->SaveWithServerRetry({});
                              });
}

void KdItems::Refund(UpgradeBase& row) {
    // The level goes down first, so that the price read next is that of the level just given back
    // and not of the one after it.
    row.LevelUp(-1, true);
    Player::main().AddJewel(row.GetLvUpPrice(), row.jewelType, row.jewelCode, "KdItemRefund");
}
