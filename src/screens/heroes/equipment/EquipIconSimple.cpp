/*
 * Shows the picture of an item's definition and opens a tooltip while it is held. Pressing starts
 * a short task that compares the pointer's place after the wait with where it began, and releasing
 * stops that task, so a quick tap opens nothing. `Init` must come first and with an item, since
 * both the drawing and the tooltip read its definition.
 */
#include "screens/heroes/equipment/EquipIconSimple.h"

#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/ui/Localization.h"
#include "core/ui/SimpleInfoPopup.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "model/Equip.h"
#include "player/Player.h"
#include "screens/heroes/equipment/EquipIcon.h"
#include "screens/heroes/equipment/EquipTexts.h"

REGISTER_COMPONENT(EquipIconSimple);

namespace {

constexpr float kHoldSeconds = 0.07f;
constexpr float kHoldRadius = 20;
constexpr int kDebugTouches = 10;
constexpr int kDebugPetPieces = 5;
constexpr const char* kDebugLog = "DEBUG";

}  // namespace

Handle<EquipIconSimple> EquipIconSimple::Create(const Handle<Node>& parent) {
    return Instantiate<EquipIconSimple>("Prefabs/UI/EquipIconSimple", parent);
}

void EquipIconSimple::Bind(Binder& bind) {
    bind.Field("backImage", backImage);
    bind.Field("equipImage", equipImage);
    bind.Handler("OnPointerDown", &EquipIconSimple::OnPointerDown);
    bind.Handler("OnPointerUp", &EquipIconSimple::OnPointerUp);
}

void EquipIconSimple::Init(std::shared_ptr<Equip> item) {
    equip = std::move(item);
    // An icon that is given another item starts counting its touches afresh.
    touches = 0;
    UpdateUI();
}

void EquipIconSimple::UpdateUI() {
    EquipIcon::ShowDefinition(*equip->equipBase(), *backImage, *equipImage);
}

void EquipIconSimple::OnPointerDown() {
    press = StartTask(WatchPress(Input::Get().PointerPosition()));
}

void EquipIconSimple::OnPointerUp() {
    press.Stop();
    // Touches are counted only in debug mode. The comparison is for equality, so the tenth release
    // gives the item and later ones do nothing until `Init` resets the count.
    if (GameManager::isDebug() && ++touches == kDebugTouches) GiveForDebugging();
}

Task EquipIconSimple::WatchPress(Vec2 touchPosition) {
    co_await RealSeconds{kHoldSeconds};
    // A pointer that has moved 12 in the meantime still opens the popup; one that has moved 25 is
    // taken for a drag.
    if (Distance(Input::Get().PointerPosition(), touchPosition) < kHoldRadius) ShowPopup();
}

void EquipIconSimple::ShowPopup() {
    const EquipBase& base = *equip->equipBase();
    // Each note brings its own line break, so a limited weapon gets two small lines below its
    // title.
    const auto note = [](const std::string& text) {
        return FormatText("<color=#DBB460><size=20>\n{0}</size></color>", text);
    };
    std::string title = EquipTexts::TooltipTitle(*equip);
    if (base.isLimited) title += note(Localization::Format("한정판"));
    if (base.type == EquipBase::Type::Wpn) title += note(EquipTexts::WeaponSpeed(base));
    // Takes the sprite from the icon itself, so `UpdateUI` must have drawn it before.
    SimpleInfoPopup::Instance()->Show(node().Position(), equipImage->GetSprite(), title, base.GetDescription(),
                                      ResourceManager::gradeColors(base.grade), EquipTexts::kTooltipWidth);
}

// A pet is given as pieces of its kind, not as an item. For anything else the icon's own item gets
// the debug log and is passed on, without a copy being made here.
void EquipIconSimple::GiveForDebugging() {
    const EquipBase& base = *equip->equipBase();
    if (base.type == EquipBase::Type::Pet) {
        Player::main().AddJewel(kDebugPetPieces, Jewel::Type::PetPiece, base.GetPetCode(), kDebugLog);
    } else {
        equip->log = kDebugLog;
        Player::main().AddEquip(equip);
    }
}
