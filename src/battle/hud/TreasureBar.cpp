/*
 * Turns the player's gain events into amounts, rising texts, sounds and toasts, and shows the set
 * of currencies that the current screen asks for. OnCreated indexes the items by currency, and the
 * other methods work on that map. A stack of visible types remembers what to go back to when a
 * popup closes. Toasts are handed to TopPanel, which must exist by the time a gain is announced.
 */
#include "battle/hud/TreasureBar.h"

#include <algorithm>

#include "battle/hud/TextUp.h"
#include "battle/hud/TopPanel.h"
#include "battle/hud/TreasureItem.h"
#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/ui/Localization.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Equip.h"
#include "model/Material.h"
#include "model/RuneDice.h"
#include "player/Player.h"

REGISTER_COMPONENT(TreasureBar);

namespace {

void AnnouncePickUp(const std::string& text, Color color) {
    // The toast may wait in TopPanel's queue, whereas the sound is played at once.
    TopPanel::Instance()->AddNotificationText(ColorExtension::ConvertColorText(text, color));
    ResourceManager::PlayUISound("PickTreasure");
}

void AnnounceAmount(const std::string& name, double amount, Color color) {
    AnnouncePickUp(Localization::Format("+ {0} {1}개", name, amount), color);
}

Vec2 WorldCenterOf(const Component& widget) {
    // Widgets lie on the canvas and flying drops in the world, so the main camera converts the
    // point.
    return Camera::Main()->CanvasToWorld(widget.box().CanvasRect().Center());
}

}  // namespace

void TreasureBar::Bind(Binder& bind) {
    bind.Field("treasureItems", treasureItems);
}

void TreasureBar::OnCreated() {
    // Each item needs its own currency: of two items with the same one, the later would take the
    // place in the map.
    for (const auto& item : treasureItems) treasures[item->treasureType] = item;
}

void TreasureBar::OnActivated() {
    Listen(Player::AddedJewelEvent, &TreasureBar::AddedJewelEvent);
    Listen(Player::UpdatedMaterialEvent, &TreasureBar::UpdatedMaterialEvent);
    Listen(Player::AddedEquipEvent, &TreasureBar::AddedEquipEvent);
    Listen(Player::ChangedNewRuneEvent, &TreasureBar::ChangedNewRuneEvent);
    // Puts a base entry on the stack, which PopVisibleType never removes.
    PushVisibleType(VisibleType::Normal);
}

void TreasureBar::OnFirstFrame() {
    for (const auto& [type, item] : treasures) {
        item->textUI->SetColor(ResourceManager::GetJewelColor(type));
        item->iconImage->SetSprite(ResourceManager::GetJewelSprite(type));
    }
    UpdateAll();
}

void TreasureBar::UpdateAll() {
    // A value of zero makes the handler rewrite the amount and stop before any sound, toast or
    // rising text.
    for (const auto& [type, item] : treasures) AddedJewelEvent(type, "", 0);
}

void TreasureBar::PushVisibleType(VisibleType type) {
    visibleTypeStack.push_back(type);
    SetVisibleType(type);
}

void TreasureBar::PopVisibleType() {
    // A surplus pop is ignored. From Normal, Equip the first pop goes back to Normal, and a second
    // changes nothing.
    if (visibleTypeStack.size() <= 1) return;
    visibleTypeStack.pop_back();
    SetVisibleType(visibleTypeStack.back());
}

void TreasureBar::ReplaceVisibleType(VisibleType type) {
    // Swaps the top and keeps the depth: Normal, Equip becomes Normal, UpGrade, so the popup's
    // single pop still leads back to Normal.
    if (!visibleTypeStack.empty()) visibleTypeStack.pop_back();
    PushVisibleType(type);
}

void TreasureBar::SetVisibleType(VisibleType type) {
    using enum Jewel::Type;
    switch (type) {
        // Only membership counts in these lists; their order does not move the icons. A currency
        // missing from the list is hidden.
        case VisibleType::Normal: return ShowTreasures({Gold, HeroScroll, HeroBook, EquipPiece, SkyStone, Diamond});
        case VisibleType::Equip:
            return ShowTreasures({Gold, EquipPiece, WpnStone, ArmStone, AccStone, SkyStone, Diamond});
        case VisibleType::UpGrade:
            return ShowTreasures({Gold, HeroBook, WpnStone, ArmStone, AccStone, SkyStone, Diamond});
        case VisibleType::World:
            return ShowTreasures({WorldCoin, HeroBook, WpnStone, ArmStone, AccStone, SkyStone, Diamond});
    }
}

void TreasureBar::ShowTreasures(const std::vector<Jewel::Type>& types) {
    for (const auto& [type, item] : treasures) {
        // A popup that is destroyed along with the scene pops after the items have gone.
        if (item) item->SetVisible(std::ranges::count(types, type) != 0);
    }
}

Handle<TreasureItem> TreasureBar::FindItem(Jewel::Type type) const {
    const auto found = treasures.find(type);
    return found == treasures.end() ? nullptr : found->second;
}

Vec2 TreasureBar::GetTreasureIconWorldPosition(Jewel::Type type) const {
    const Handle<TreasureItem> item = FindItem(type);
    // A drop whose currency is hidden or has no icon flies to the middle of the bar.
    return item && item->IsVisible() ? WorldCenterOf(*item->iconImage) : GetCenterWorldPosition();
}

Vec2 TreasureBar::GetCenterWorldPosition() const {
    return WorldCenterOf(*this);
}

void TreasureBar::AddedJewelEvent(Jewel::Type jewelType, const std::string& jewelCode, double value) {
    const Handle<TreasureItem> item = FindItem(jewelType);
    // The amount is rewritten even for a loss or a hidden item, so it is right when the item is
    // shown again.
    if (item) item->textUI->SetText(Player::main().GetJewelString(jewelType));
    // Losses end here, and so do gains without an icon, except for PetPiece, which is still
    // announced.
    if (value <= 0 || (!item && jewelType != Jewel::Type::PetPiece)) return;

    if (item && item->IsActive()) {
        const Image& icon = *item->iconImage;
        TextUp::CreateTreasureUp(jewelType, value, &icon.node(), icon.box().CanvasRect().Center());
    }
    // Gold gets its own sound and no toast. A gain of 12 while its icon is active gives a rising
    // "+" text and "PickGold"; other currencies are announced by name even while hidden.
    if (jewelType == Jewel::Type::Gold) {
        ResourceManager::PlayUISound("PickGold");
    } else {
        AnnounceAmount(Jewel::GetName(jewelType, jewelCode), value, Jewel::GetColor(jewelType));
    }
}

void TreasureBar::UpdatedMaterialEvent(const std::string& code, double value) {
    if (value <= 0) return;
    // A temporary built from the code alone, just to look up title and colour.
    const Material material(code, "");
    AnnounceAmount(material.GetTitle(), value, material.GetColor());
}

void TreasureBar::AddedEquipEvent(const std::shared_ptr<Equip>& equip) {
    AnnouncePickUp(Localization::Format("신규 장비가 장비가방에 추가되었습니다."),
                   ResourceManager::gradeColors(equip->equipBase()->grade));
}

void TreasureBar::ChangedNewRuneEvent(const std::shared_ptr<RuneDice>& runeDice, bool isAdded) {
    // The event also reports changes that add no rune; those stay silent.
    if (isAdded) AnnouncePickUp(Localization::Format("신규 룬이 가방에 추가되었습니다."), runeDice->GetColor());
}
