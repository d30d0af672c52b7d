#include "screens/modes/DungeonList.h"

#include "battle/hud/TreasureBar.h"
#include "core/app/ResourceManager.h"
#include "core/ui/Localization.h"
#include "core/ui/SimpleInfoPopup.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Toggle.h"

REGISTER_COMPONENT(DungeonList);

namespace {

constexpr float kHelpWidth = 400;

}  // namespace

void DungeonList::Bind(Binder& bind) {
    bind.Field("tabs", tabs);
    bind.Field("materialTab", materialTab);
    bind.Field("help", help);
    bind.Handler("TouchedHelp", &DungeonList::TouchedHelp);
}

void DungeonList::OnActivated() {
    TreasureBar::Instance()->ReplaceVisibleType(TreasureBar::VisibleType::UpGrade);
}

void DungeonList::OnFirstFrame() {
    for (const auto& tab : tabs) ListenAlways(tab->Changed, &DungeonList::OnToggleStateChanged);
    OnToggleStateChanged(true);
}

void DungeonList::OnToggleStateChanged(bool on) {
    if (on) ResourceManager::PlayUISound("OpenSubPanel");
}

void DungeonList::TouchedHelp() {
    if (!materialTab->IsOn()) return;
    SimpleInfoPopup::Instance()->ShowTextOnly(
        help->Position(), Localization::Format("재료를 합성하여 상위재료를 만들거나\n최상급 재료를 재합성 수 있습니다"),
        kHelpWidth);
}
