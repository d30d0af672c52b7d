/*
 * Turns an Equip into a pooled token on the field and settles what becomes of it on reaching the
 * bag. Create decides at once whether the item will be taken apart, and OnGotoBag acts on that
 * stored answer later. Until then the drop holds the item, and handing it over empties the holder.
 */
#include "battle/loot/EquipDrop.h"

#include <algorithm>

#include "battle/field/BattleField.h"
#include "battle/hud/TopPanel.h"
#include "battle/units/FollowPet.h"
#include "battle/units/HeroSprite.h"
#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/PoolingSystem.h"
#include "core/ui/Localization.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "model/Equip.h"
#include "player/Player.h"

REGISTER_COMPONENT(EquipDrop);

namespace {

/// Divides what the item's levels give back.
constexpr float kAutoDisassemblyDivisor = 2;

}  // namespace

Handle<EquipDrop> EquipDrop::Create(std::shared_ptr<Equip> equip, Vec2 position) {
    const auto drop =
        PoolingSystem::Instance()->InstantiateAPS<EquipDrop>("EquipDrop", true, BattleField::Instance()->dropTransform);
    const int grade = equip->equipBase()->grade;
    drop->equip = std::move(equip);
    drop->spriteRenderer->color = ResourceManager::gradeColors(grade);
    // Needs drop->equip, and sets isAutoDisassembly afresh, since a pooled drop may still carry
    // the last item's answer.
    drop->CheckAutoDisassembly();
    drop->Appear(position, drop->spriteRenderer->color, "ShowEquip");
    ReportFind("EquipDrop", std::to_string(grade), grade);
    return drop;
}

std::string EquipDrop::AutoDisassemblyKey(int grade) {
    return FormatText("autoDisEquip{0}", grade);
}

std::string EquipDrop::AutoDisassemble(const std::shared_ptr<Equip>& equip) {
    Player::main().DisassemblyLooseEquip(equip, kAutoDisassemblyDivisor);
    return Localization::Format("장비가 자동분해되었습니다");
}

void EquipDrop::CheckAutoDisassembly() {
    const BattleField& field = *BattleField::Instance();
    const std::string key = AutoDisassemblyKey(equip->equipBase()->grade);
    isAutoDisassembly = field.GetSpecialAbility(key) > 0;
    if (!isAutoDisassembly) return;
    for (const Handle<CreatureSprite>& sprite : field.leftSideSprites) {
        const Handle<HeroSprite> hero = sprite.As<HeroSprite>();
        if (!hero || !hero->followPet) continue;
        // A pet casts when its own item holds the key for this grade; other pets are not called.
        if (std::ranges::count(hero->followPet->petEquip->abilityKeys, key) > 0) hero->followPet->Cast();
    }
}

void EquipDrop::OnGotoBag(bool isCheckFull) {
    // Taking the item out first makes a second call return at once, so nothing is granted twice.
    const std::shared_ptr<Equip> found = std::exchange(equip, nullptr);
    if (!found) return;
    PoolingSystem::DestroyAPS(node());
    // An item to be taken apart skips the room test. HasRoom is asked only for one that is kept,
    // and if it says no, the item is gone.
    if (isAutoDisassembly) {
        const std::string text = AutoDisassemble(found);
        TopPanel::Instance()->AddNotificationText(ColorExtension::ConvertColorText(text, spriteRenderer->color));
        ResourceManager::PlayUISound("Disassembly");
    } else if (HasRoom(isCheckFull)) {
        Player::main().AddEquip(found);
    }
}
