/*
 * Opens a box of equipment that is rolled in full before the save begins. The commit shows the
 * popup and applies the fail count, the payment and the items; the second callback adds the items
 * with the other flag and deals their cards one by one. The cards dealt are kept in equipCards
 * until closing hides them.
 */
#include "screens/meta/GradeBoxPanel.h"

#include "core/app/ResourceManager.h"
#include "core/ui/UIOver.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/GradeBox.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "screens/heroes/equipment/EquipCard.h"
#include "screens/meta/GradeBoxRoll.h"

REGISTER_COMPONENT(GradeBoxPanel);

namespace {

constexpr float kDealSeconds = 0.5f;
// The places are used by position in the roll, so there must be at least as many as it has items.
constexpr Vec2 kCardPlaces[GradeBoxRoll::kItemCount] = {{0, 0.05f}, {-0.55f, -1.05f}, {0.55f, -1.05f}};

}  // namespace

void GradeBoxPanel::Bind(Binder& bind) {
    bind.Field("titleText", titleText);
    bind.Field("boxImage", boxImage);
    bind.Field("raysImage", raysImage);
    bind.Field("equipCardsTranform", equipCardsTranform);
    bind.Handler("TouchedCloseButton", &GradeBoxPanel::TouchedCloseButton);
}

void GradeBoxPanel::Show(bool needTopGrade, int baseGrade, std::function<void(int)> PaidAction) {
    const GradeBoxRoll roll(needTopGrade, baseGrade);
    const Handle self = this;
    // Both callbacks copy the roll, so the items saved are the ones shown. The player's data
    // changes even if the panel is gone.
    const auto commit = [self, roll, baseGrade, PaidAction] {
        if (self) self->Appear(baseGrade);
        // The fail count is kept separately for each base grade, so baseGrade must be a valid
        // index here.
        Player::main().gradeBoxFailCounts[baseGrade] = roll.failCount;
        if (PaidAction) PaidAction(roll.TopGrade());
        for (const auto& equip : roll.equips) Player::main().AddEquip(equip, true);
    };
    DataManager::Instance()->SaveWithServerRetry(commit, [self, roll] {
        for (const auto& equip : roll.equips) Player::main().AddEquip(equip, false);
        if (self) self->Reveal(roll);
    });
}

void GradeBoxPanel::Appear(int baseGrade) {
    GradeBox box(baseGrade);
    titleText->SetText(box.GetColorTitle());
    boxImage->SetSprite(box.GetIconSprite());
    raysImage->SetColor(box.GetColor());
    // In front of whichever popup gave the box.
    node().SetParent(UIOver::Instance()->popupContainer);
    SetVisible(true);
}

void GradeBoxPanel::Reveal(const GradeBoxRoll& roll) {
    ResourceManager::PlayUISound("OpenBox");
    for (size_t index = 0; index < roll.equips.size(); ++index) {
        // Counting from 1 leaves a pause before the first card: they come after 0.5, 1 and 1.5
        // seconds.
        After(kDealSeconds * static_cast<float>(index + 1),
              [this, index, equip = roll.equips[index]] { DealCard(equip, kCardPlaces[index]); });
    }
}

void GradeBoxPanel::DealCard(std::shared_ptr<Equip> equip, Vec2 positionRate) {
    ResourceManager::PlayUISound("ShowEquip");
    equipCards.push_back(EquipCard::Create(std::move(equip), positionRate, equipCardsTranform,
                                           EquipCard::OpenType::CloseShow, false, false));
}

void GradeBoxPanel::TouchedCloseButton() {
    // The list is emptied before the cards are hidden, so closing again finds none of them. A card
    // may already be gone, hence the check.
    for (const auto& card : std::exchange(equipCards, {})) {
        if (card) card->Hide(true);
    }
    SetVisible(false);
}

bool GradeBoxPanel::OnPressedBackKey() {
    TouchedCloseButton();
    return true;
}
