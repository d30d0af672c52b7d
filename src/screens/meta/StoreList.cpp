/*
 * Runs the store's tabs: a tab that turns on plays a sound, and the help button shows on the pack
 * page alone. The pack page is known by its place among the tabs, so their order matters, and with
 * too few tabs packTab gives null.
 */
#include "screens/meta/StoreList.h"

#include "core/app/ResourceManager.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Toggle.h"
#include "screens/Dialogs.h"

REGISTER_COMPONENT(StoreList);

namespace {

// Counted from 0, so this is the fourth tab.
constexpr size_t kPackTabIndex = 3;

}  // namespace

void StoreList::Bind(Binder& bind) {
    bind.Field("tabs", tabs);
    bind.Field("help", help);
    bind.Handler("TouchedHelp", &StoreList::TouchedHelp);
}

void StoreList::OnCreated() {
    for (const Handle<Toggle>& tab : tabs) ListenAlways(tab->Changed, &StoreList::OnToggleStateChanged);
    // Settles the help button for the tab that is on at the start, before a change arrives.
    OnToggleStateChanged(true);
}

Handle<Toggle> StoreList::packTab() const {
    return tabs.size() > kPackTabIndex ? tabs[kPackTabIndex] : nullptr;
}

bool StoreList::IsOnPackPage() const {
    return packTab() && packTab()->IsOn();
}

void StoreList::OpenCristalStore() {
    if (const Handle<Toggle> tab = packTab()) tab->SetOn(true);
}

void StoreList::OnToggleStateChanged(bool on) {
    // The tab that turns off is ignored, so that one switch plays one sound.
    if (!on) return;
    ResourceManager::PlayUISound("OpenSubPanel");
    help->SetVisible(IsOnPackPage());
}

void StoreList::TouchedHelp() {
    if (!IsOnPackPage()) return;
    const std::string text = Localization::Format(
        "성장 패키지는 계정당 각 한번씩만 구매 가능합니다.\n패키지 상품은 매월 1일 초기화됩니다.(성장패키지, 기간제 패키지 제외)");
    ShowHelpAt(help->node(), text);
}
