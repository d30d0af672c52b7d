/*
 * Builds the popup that lays the rolled candidates beside the old line and sends one answer back
 * through a callback. Show fills the texts and toggles; from then on the toggles alone hold the
 * selection, which SelectedIndex reads afresh when it is needed. OK, cancel and the back key all
 * end in Confirm, which asks a question before it calls the callback and destroys the panel.
 */
#include "screens/heroes/equipment/EnchantConfirmPanel.h"

#include <algorithm>

#include "core/ui/Localization.h"
#include "core/ui/UIOver.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "screens/Dialogs.h"

REGISTER_COMPONENT(EnchantConfirmPanel);

Handle<EnchantConfirmPanel> EnchantConfirmPanel::Show(std::string previous, const std::vector<std::string>& enchants,
                                                      Choice TouchedButton) {
    const auto panel =
        Instantiate<EnchantConfirmPanel>("Prefabs/UI/EnchantConfirmPanel", UIOver::Instance()->popupContainer);
    panel->TouchedButton = std::move(TouchedButton);
    panel->previousText->SetText(std::move(previous));
    for (size_t index = 0; index < panel->equipStateToggles.size(); ++index) {
        Toggle& toggle = *panel->equipStateToggles[index];
        toggle.SetVisible(index < enchants.size());
        // A hidden toggle has no text to take: with two candidates, index 2 would read past the
        // end of enchants.
        if (!toggle.IsVisible()) continue;
        toggle.SetOn(index == 0);
        toggle.node().GetInChildren<Text>()->SetText(enchants[index]);
    }
    return panel;
}

void EnchantConfirmPanel::Bind(Binder& bind) {
    bind.Field("previousText", previousText);
    bind.Field("equipStateToggles", equipStateToggles);
    bind.Field("okButton", okButton);
    bind.Handler("OnEquipStateChanged", &EnchantConfirmPanel::OnEquipStateChanged);
    bind.Handler("TouchedOkButton", &EnchantConfirmPanel::TouchedOkButton);
    bind.Handler("TouchedCancelButton", &EnchantConfirmPanel::TouchedCancelButton);
}

bool EnchantConfirmPanel::OnPressedBackKey() {
    TouchedCancelButton();
    return true;
}

int EnchantConfirmPanel::SelectedIndex() const {
    const auto selected = std::ranges::find_if(equipStateToggles, [](const auto& toggle) { return toggle->IsOn(); });
    // The position in the list is the answer, so with only the second toggle on the result is 1.
    return selected == equipStateToggles.end() ? kRefused : static_cast<int>(selected - equipStateToggles.begin());
}

void EnchantConfirmPanel::OnEquipStateChanged() {
    okButton->SetInteractable(SelectedIndex() != kRefused);
}

void EnchantConfirmPanel::TouchedOkButton() {
    const int index = SelectedIndex();
    if (index == kRefused) return;
    const std::string& candidate = equipStateToggles[index]->node().GetInChildren<Text>()->GetText();
    Confirm(QuestionAbout(candidate, Localization::Format("교체를 수락하시겠습니까?")), index);
}

void EnchantConfirmPanel::TouchedCancelButton() {
    Confirm(Localization::Format("거부하시겠습니까?\n비용은 돌려 받을 수 없습니다."), kRefused);
}

void EnchantConfirmPanel::Confirm(std::string question, int index) {
    AskFirst(std::move(question), WhileAlive([this, index] {
                 // Emptying the member before the call keeps the answer to one, even if a second
                 // question is confirmed later.
                 if (const Choice choose = std::exchange(TouchedButton, nullptr)) choose(index);
                 Hide();
             }));
}
