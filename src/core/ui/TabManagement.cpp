/*
 * Switches the other tabs off before the first goes on. `mainTabs` must not be empty, as `front`
 * needs an element.
 */
#include "core/ui/TabManagement.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Toggle.h"

REGISTER_COMPONENT(TabManagement);

void TabManagement::Bind(Binder& bind) {
    bind.Field("mainTabs", mainTabs);
}

void TabManagement::OnActivated() {
    for (size_t i = 1; i < mainTabs.size(); ++i) mainTabs[i]->SetOn(false);
    mainTabs.front()->SetOn(true);
}

void TabManagement::OnDeactivated() {
    for (const Handle<Toggle>& tab : mainTabs) {
        if (tab) tab->SetOn(false);
    }
}
