/*
 * Decides which items of the bag a filter button lets through, and shows their number.
 * `ItemTypeOf` maps the button's type to an item type, and the filter, the name and the count all
 * build on it. The count is not kept up to date here: it changes only when `UpdateButtonText` is
 * called.
 */
#include "screens/heroes/equipment/EquipTypeButton.h"

#include <algorithm>
#include <optional>

#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Equip.h"
#include "player/Player.h"

REGISTER_COMPONENT(EquipTypeButton);

namespace {

std::optional<EquipBase::Type> ItemTypeOf(EquipTypeButton::Type type) {
    switch (type) {
        case EquipTypeButton::Type::Skin: return EquipBase::Type::Skin;
        case EquipTypeButton::Type::Wpn: return EquipBase::Type::Wpn;
        case EquipTypeButton::Type::Arm: return EquipBase::Type::Arm;
        case EquipTypeButton::Type::Acc: return EquipBase::Type::Acc;
        case EquipTypeButton::Type::Pet: return EquipBase::Type::Pet;
        default: return std::nullopt;
    }
}

}  // namespace

void EquipTypeButton::Bind(Binder& bind) {
    bind.Value("type", type);
    bind.Field("text", text);
    bind.Field("activeImage", activeImage);
}

bool EquipTypeButton::Includes(const Equip& equip) const {
    // An unopened item belongs to `New` alone, whatever its type. For an opened one, `New` and
    // `Rune` map to no item type, and an empty optional never equals a value, so neither lets it
    // through.
    return equip.isOpen ? equip.equipBase()->type == ItemTypeOf(type) : type == Type::New;
}

std::string EquipTypeButton::GetName() const {
    const auto itemType = ItemTypeOf(type);
    return itemType ? EquipBase::GetTypeName(*itemType) : Localization::Format(type == Type::New ? "신규" : "룬");
}

void EquipTypeButton::SetSelected(bool isSelected) {
    activeImage->SetVisible(isSelected);
}

int EquipTypeButton::equipCount() const {
    const Player& player = Player::main();
    // Runes are not in `equips`, so their filter counts the new runes instead.
    if (type == Type::Rune) return static_cast<int>(player.newRunes.size());
    return static_cast<int>(std::ranges::count_if(player.equips, [this](const auto& each) { return Includes(*each); }));
}

void EquipTypeButton::UpdateButtonText() {
    // Skins and pets show no number at all, not even 0.
    const bool takesBagSpace = type != Type::Skin && type != Type::Pet;
    text->SetVisible(takesBagSpace);
    if (takesBagSpace) text->SetText(std::to_string(equipCount()));
}
