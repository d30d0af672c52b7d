/*
 * Draws a structure's bar, icon and time left from the object that the base view holds. UpdateUI
 * chooses whether the bar group shows and in which colour; UpdateTime moves only the fill and the
 * time text, and a task repeats it each second between data updates. Once UpdateUI turns the group
 * off, those ticks do nothing.
 */
#include "guild/kingdom/KdStructureUIView.h"

#include "core/app/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "guild/kingdom/KdStructure.h"

REGISTER_COMPONENT(KdStructureUIView);

void KdStructureUIView::Bind(Binder& bind) {
    KdObjectView::Bind(bind);
    bind.Field("progressGroup", progressGroup);
    bind.Field("workProgressImage", workProgressImage);
    bind.Field("workImage", workImage);
    bind.OptionalField("workTimeText", workTimeText);
    bind.Value("alwaysShowProgress", alwaysShowProgress);
}

void KdStructureUIView::OnActivated() {
    StartTask(RefreshEverySecond());
}

void KdStructureUIView::UpdateUI() {
    using Status = KdStructure::Status;
    const auto structure = std::dynamic_pointer_cast<KdStructure>(kdObject);
    if (!structure) return;
    workImage->SetSprite(ResourceManager::kingdomUI.FindSprite(structure->GetResourceIconSprite()));
    const bool isShown = alwaysShowProgress || (structure->userCount != 0 && structure->IsValidGoal());
    // A confirmed structure keeps its group, with the time text, but the bar itself is made
    // transparent.
    if (isShown && structure->status == Status::Confirm) {
        progressGroup->SetActive(true);
        workProgressImage->SetColor(Color::Clear());
    } else if (isShown && (structure->status == Status::Build || structure->status == Status::Work)) {
        progressGroup->SetActive(true);
        workProgressImage->SetFillAmount(structure->GetProgress());
        // The waiting colour can appear only with `alwaysShowProgress`, since without it `isShown`
        // already demands a valid goal.
        workProgressImage->SetColor(structure->IsValidGoal() ? kGoingColor : kWaitingColor);
    } else {
        progressGroup->SetActive(false);
    }
    UpdateTime();
}

void KdStructureUIView::UpdateTime() {
    const auto structure = std::dynamic_pointer_cast<KdStructure>(kdObject);
    // The group's own flag carries the decision of the last UpdateUI, so the status need not be
    // judged again here.
    if (!structure || !progressGroup->IsActiveSelf()) return;
    workProgressImage->SetFillAmount(structure->GetProgress());
    if (workTimeText) workTimeText->SetText(structure->GetTimeText());
}

void KdStructureUIView::ForeseeLabels() const {
    if (workTimeText) workTimeText->Foresee(KdObject::TimeTextCharacters());
}

Task KdStructureUIView::RefreshEverySecond() {
    while (true) {
        co_await Seconds{1};
        UpdateTime();
    }
}
