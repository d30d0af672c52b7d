#include "screens/modes/DungeonList.h"

#include "battle/hud/TreasureBar.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Toggle.h"
#include "screens/Dialogs.h"

REGISTER_COMPONENT(DungeonList);

void DungeonList::Bind(Binder& bind) {
    TabbedPage::Bind(bind);
    bind.Field("materialTab", materialTab);
    bind.Field("help", help);
    bind.Handler("TouchedHelp", &DungeonList::TouchedHelp);
}

void DungeonList::OnActivated() {
    TreasureBar::Instance()->ReplaceVisibleType(TreasureBar::VisibleType::UpGrade);
}

void DungeonList::TouchedHelp() {
    if (!materialTab->IsOn()) return;
    ShowHelpAt(*help, Localization::Format("재료를 합성하여 상위재료를 만들거나\n최상급 재료를 재합성 수 있습니다"));
}
