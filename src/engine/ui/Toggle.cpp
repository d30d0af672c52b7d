/*
 * Switches a button between on and off, shows or hides the nodes tied to that state, and keeps at
 * most one toggle on when one in a group is switched on. Clicks, SetOn and SetOnSilently all end
 * in Apply, which turns the others off before itself on.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(ToggleGroup);

void Toggle::Bind(Binder& bind) {
    Button::Bind(bind);
    bind.Value("isOn", isOn);
    bind.Value("page", pageName);
    bind.OptionalField("whenOn", whenOn);
    bind.OptionalField("whenOff", whenOff);
    bind.Signal("onChange", Changed);
}

void Toggle::OnCreated() {
    Button::OnCreated();
    ShowState();
}

Handle<Node> Toggle::Page() {
    if (page || pageName.empty()) return page;
    // Searches from the nearest ancestor outwards, so the closest page of that name wins. The
    // result is kept for later calls.
    for (Node* within = node().PeekParent(); within && !page; within = within->PeekParent()) {
        page = within->Find(pageName);
    }
    if (!page) Log::Error(node().Path() + " finds no page " + pageName);
    return page;
}

void Toggle::Click() {
    if (!IsInteractable()) return;
    const auto group = node().GetInParents<ToggleGroup>();
    // In a group that does not allow none, a click on the toggle that is on leaves it on, yet
    // Clicked is still raised.
    if (!isOn || !group || group->allowNone) SetOn(!isOn);
    Clicked();
}

void Toggle::SetOn(bool on) {
    Apply(on, true);
}

void Toggle::SetOnSilently(bool on) {
    Apply(on, false);
}

void Toggle::Apply(bool on, bool announce) {
    const bool changes = isOn != on;
    if (const auto group = on ? node().GetInParents<ToggleGroup>() : nullptr) {
        for (const auto& other : group->Toggles()) {
            // Passing false skips the group search, so this goes only one level deep. The others
            // announce their change before this toggle does.
            if (other && other != this) other->Apply(false, announce);
        }
    }
    isOn = on;
    ShowState();
    if (changes && announce) Changed(on);
}

void Toggle::ShowState() {
    if (whenOn) whenOn->SetActive(isOn);
    if (whenOff) whenOff->SetActive(!isOn);
    if (Page()) page->SetActive(isOn);
}

void ToggleGroup::Bind(Binder& bind) {
    bind.Value("allowNone", allowNone);
}

std::vector<Handle<Toggle>> ToggleGroup::Toggles() const {
    auto toggles = node().GetAllInChildren<Toggle>();
    // Toggles below a nested group belong to that one and are left out here.
    std::erase_if(toggles,
                  [this](const Handle<Toggle>& toggle) { return toggle->node().GetInParents<ToggleGroup>() != this; });
    return toggles;
}
