/*
 * Lends the shared RunePanel to a page as a popup. Show puts it under the mask with the runes that
 * may be picked, and wraps the caller's action so that a pick plays a sound, closes the popup and
 * then reaches the caller.
 */
#include "screens/heroes/runes/RuneSelectionPanel.h"

#include "core/app/ResourceManager.h"
#include "core/ui/UIOver.h"
#include "engine/scene/Binder.h"
#include "screens/heroes/runes/RunePanel.h"

REGISTER_COMPONENT(RuneSelectionPanel);

void RuneSelectionPanel::Bind(Binder& bind) {
    bind.Field("mask", mask);
    bind.Handler("Hide", &RuneSelectionPanel::Hide);
}

bool RuneSelectionPanel::OnPressedBackKey() {
    Hide();
    return true;
}

void RuneSelectionPanel::Show(const Rows<RuneBase>& availableRuneBases, RuneItem::Selected SelectedAction) {
    // The whole ladder is taller than the page that this belongs to.
    node().SetParent(UIOver::Instance()->popupContainer);
    SetVisible(true);
    RunePanel::Instance()->Show(mask, availableRuneBases, [this, SelectedAction](std::shared_ptr<RuneBase> rune) {
        ResourceManager::PlayUISound("DropEquipPiece");
        Hide();
        SelectedAction(std::move(rune));
    });
}
