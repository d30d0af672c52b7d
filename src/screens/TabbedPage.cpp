/*
 * Listens to each bound tab and, when one turns on, plays the panel sound and calls OnTabShown;
 * the first frame goes the same way.
 */
#include "screens/TabbedPage.h"

#include "core/app/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

void TabbedPage::Bind(Binder& bind) {
    bind.Field("tabs", tabs);
}

void TabbedPage::OnFirstFrame() {
    for (const auto& tab : tabs) ListenAlways(tab->Changed, &TabbedPage::OnToggleStateChanged);
    OnToggleStateChanged(true);
}

void TabbedPage::OnToggleStateChanged(bool isOn) {
    // The tab that goes off reports too, and must not count as a second opening.
    if (!isOn) return;
    ResourceManager::PlayUISound("OpenSubPanel");
    OnTabShown();
}

void TabbedPage::SetCaption(const Toggle& tab, const std::string& caption) {
    // A tab has a label for each of its two looks.
    for (const auto& label : tab.node().GetAllInChildren<Text>()) label->SetText(caption);
}
