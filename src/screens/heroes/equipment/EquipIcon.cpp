/*
 * Draws an item slot in one of three looks: empty, unopened or opened. Both ways of setting the
 * item end in `UpdateUI`, which first settles the stars, level and sockets and then picks the
 * look. An icon can be given another item at any time, so each look sets every colour it depends
 * on instead of trusting what the last one left. A tap runs the stored action or, without one,
 * opens the item's card.
 */
#include "screens/heroes/equipment/EquipIcon.h"

#include <algorithm>

#include "core/app/ResourceManager.h"
#include "engine/assets/Theme.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Equip.h"
#include "model/RuneBase.h"
#include "screens/heroes/equipment/EquipCard.h"
#include "screens/heroes/equipment/EquipTexts.h"

REGISTER_COMPONENT(EquipIcon);

namespace {

constexpr Color kEmptyFrame = Color::FromBytes(128, 128, 128);
constexpr float kRuneGlow = 1.2f;

// Raises all four channels by a fifth and stops at 1: 0.5 becomes 0.6, while 0.9 would be 1.08 and
// becomes 1.
Color Brightened(Color color) {
    const auto glow = [](float channel) { return std::min(channel * kRuneGlow, 1.f); };
    return {glow(color.r), glow(color.g), glow(color.b), glow(color.a)};
}

}  // namespace

void EquipIcon::ShowDefinition(const EquipBase& equipBase, Image& backImage, Image& equipImage) {
    const int grade = equipBase.grade;
    backImage.SetSprite(ResourceManager::gradeFrameSprites(grade));
    // The top grade's frame is drawn in colour.
    backImage.SetColor(grade < EquipBase::MaxGrade ? ResourceManager::gradeColors(grade) : Color::White());
    equipImage.SetSprite(ResourceManager::GetEquipSprite(equipBase));
    // White leaves the picture in its own colours. It has to be set, because the empty and
    // unopened looks tint the same image.
    equipImage.SetColor(Color::White());
}

void EquipIcon::Bind(Binder& bind) {
    bind.Value("defaultEquipSprite", defaultEquipSprite);
    bind.Value("equipCardBackSprite", equipCardBackSprite);
    bind.Value("skinSprite", skinSprite);
    bind.Value("petSprite", petSprite);
    bind.Value("runeIcon", runeIcon);
    bind.Value("runeBlankIcon", runeBlankIcon);
    bind.Field("backImage", backImage);
    bind.Field("equipImage", equipImage);
    bind.Field("levelText", levelText);
    bind.Field("starsImage", starsImage);
    bind.Field("socketImages", socketImages);
    bind.Handler("TouchedEvent", &EquipIcon::TouchedEvent);
}

// Leaving out the action clears an earlier one, which brings back the tap that opens the card.
void EquipIcon::Init(std::shared_ptr<Equip> item, std::function<void()> action) {
    touchedAction = std::move(action);
    InitEquip(std::move(item));
}

void EquipIcon::InitEquip(std::shared_ptr<Equip> item) {
    equip = std::move(item);
    UpdateUI();
}

void EquipIcon::UpdateUI() {
    // False for an empty slot too, so the level below is read only from an item that exists. Level
    // 0 shows no text.
    const bool isOpened = equip && equip->isOpen;
    starsImage->SetVisible(isOpened);
    levelText->SetVisible(isOpened && equip->level > 0);
    UpdateSockets();
    if (isEmpty()) {
        ShowEmpty();
    } else if (isOpened) {
        ShowOpened();
    } else {
        ShowUnopened();
    }
}

void EquipIcon::ShowEmpty() {
    backImage->SetSprite(ResourceManager::gradeFrameSprites(0));
    backImage->SetColor(kEmptyFrame);
    equipImage->SetSprite(defaultEquipSprite);
    equipImage->SetColor(Theme::ColorOf("raised"));
}

void EquipIcon::ShowUnopened() {
    // The frame is made transparent and keeps its old sprite; the other looks set both again.
    backImage->SetColor(Color::Clear());
    equipImage->SetSprite(equipCardBackSprite);
    equipImage->SetColor(ResourceManager::gradeColors(equip->equipBase()->grade));
}

void EquipIcon::ShowOpened() {
    const EquipBase& base = *equip->equipBase();
    ShowDefinition(base, *backImage, *equipImage);
    // Gear shows the stars of its grade. A skin has its own sprite, and whatever else is not gear
    // takes the pet's.
    const Sprite ownStars = base.type == EquipBase::Type::Skin ? skinSprite : petSprite;
    starsImage->SetSprite(base.IsGear() ? ResourceManager::gradeStarSprites(base.grade) : ownStars);
    levelText->SetText(EquipTexts::Level(*equip));
}

void EquipIcon::UpdateSockets() {
    // Counts as 0 for an empty slot or an unopened item, which hides all marks. An item with two
    // sockets on an icon with three marks shows the first two, and sockets beyond the number of
    // marks are not drawn.
    const size_t socketCount = equip && equip->isOpen ? equip->sockets.size() : 0;
    for (size_t index = 0; index < socketImages.size(); ++index) {
        Image& mark = *socketImages[index];
        mark.SetVisible(index < socketCount);
        if (index >= socketCount) continue;
        const auto rune = equip->RuneIn(static_cast<int>(index));
        mark.SetSprite(rune ? runeIcon : runeBlankIcon);
        // A filled socket glows in its rune's colour; white leaves the blank icon untinted.
        mark.SetColor(rune ? Brightened(rune->GetColor()) : Color::White());
    }
}

// An empty slot without an action ignores the tap.
void EquipIcon::TouchedEvent() {
    // A copy, because the action may rebind the icon.
    if (const auto action = touchedAction) {
        action();
    } else if (equip) {
        EquipCard::ShowOnTop(equip);
    }
}
