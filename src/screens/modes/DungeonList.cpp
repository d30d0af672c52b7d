/*
 * Shows the help for whichever dungeon tab is on. TouchedHelp finds that tab, and its position
 * selects the text in HelpOf.
 */
#include "screens/modes/DungeonList.h"

#include "battle/hud/TreasureBar.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Toggle.h"
#include "model/EquipBase.h"
#include "screens/Dialogs.h"

REGISTER_COMPONENT(DungeonList);

namespace {

// The values are positions in tabs, because TouchedHelp passes the position straight to HelpOf.
// Reordering the tabs needs the same change here.
enum Tab { kTreasureTab, kWeekTab, kMaterialTab };

/// From this grade on, a hidden dungeon may reveal a world boss gate.
constexpr int kGateGrade = 4;

std::string HelpOf(int tab) {
    switch (tab) {
        case kTreasureTab:
            return Localization::Format(
                "숨겨진 던전의 재료는 원정에서 만나는 보스를 잡으면 얻을 수 있습니다. {0} 이상의 숨겨진 던전에서는 낮은 "
                "확률로 월드보스 차원문을 발견할 수 있습니다. 다른 유저들과 함께 보스를 처치하면 보상을 얻을 수 "
                "있습니다.",
                EquipBase::GetGradeTitle(kGateGrade));
        case kWeekTab: return Localization::Format("요일던전은 하루에 1번만 \n무료로 진행 가능합니다");
        case kMaterialTab:
            return Localization::Format("재료를 합성하여 상위재료를 만들거나\n최상급 재료를 재합성 수 있습니다");
        default: return "";
    }
}

}  // namespace

void DungeonList::Bind(Binder& bind) {
    TabbedPage::Bind(bind);
    bind.Field("help", help);
    bind.Handler("TouchedHelp", &DungeonList::TouchedHelp);
}

void DungeonList::OnActivated() {
    TreasureBar::Instance()->ReplaceVisibleType(TreasureBar::VisibleType::UpGrade);
}

void DungeonList::TouchedHelp() {
    const auto on = std::ranges::find_if(tabs, [](const Handle<Toggle>& tab) { return tab->IsOn(); });
    // With no tab on, the search returns the end, whose distance is the number of tabs and not a
    // valid position, so no help is shown.
    if (on == tabs.end()) return;
    ShowHelpAt(*help, HelpOf(static_cast<int>(on - tabs.begin())));
}
