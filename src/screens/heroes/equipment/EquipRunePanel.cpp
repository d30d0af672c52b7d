/*
 * Draws the sockets of the item given to `Init`, redraws them when the player reports a change of
 * that item, and opens a popup for a touched rune.
 */
#include "screens/heroes/equipment/EquipRunePanel.h"

#include "core/app/ResourceManager.h"
#include "core/ui/SimpleInfoPopup.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "model/Equip.h"
#include "model/RuneBase.h"
#include "player/Player.h"

REGISTER_COMPONENT(EquipRunePanel);

void EquipRunePanel::Bind(Binder& bind) {
    bind.Field("runeImages", runeImages);
    bind.Handler("TouchedRuneInfo", &EquipRunePanel::TouchedRuneInfo);
}

void EquipRunePanel::OnActivated() {
    Listen(Player::UpdatedEquipEvent, [this](const std::shared_ptr<Equip>& changed) {
        // Compares pointers, so changes to other items cause no redraw.
        if (changed == equip) UpdateUI();
    });
}

void EquipRunePanel::Init(std::shared_ptr<Equip> item) {
    equip = std::move(item);
    UpdateUI();
}

void EquipRunePanel::UpdateUI() {
    for (int index = 0; index < std::ssize(runeImages); ++index) {
        // With five images and three sockets, 0 to 2 show and 3 and 4 are hidden; without an item
        // all are. An empty socket stays visible with a blank sprite.
        const bool hasSocket = equip && index < std::ssize(equip->sockets);
        const auto rune = hasSocket ? equip->RuneIn(index) : nullptr;
        runeImages[index]->node().Parent()->SetActive(hasSocket);
        runeImages[index]->SetSprite(rune ? ResourceManager::runes.GetSprite(rune->code) : Sprite());
    }
}

void EquipRunePanel::TouchedRuneInfo(int socketIndex) {
    const auto rune = equip->RuneIn(socketIndex);
    // A touch on an empty socket has nothing to tell.
    if (!rune) return;
    const auto [key, value] = equip->GetSocketKeyValue(socketIndex);
    const Image& image = *runeImages.at(socketIndex);
    SimpleInfoPopup::Instance()->Show(image.node().Position(), image.GetSprite(), rune->GetTitle(),
                                      Ability::GetDisplayText(key, value), ResourceManager::gradeColors(rune->grade));
}
