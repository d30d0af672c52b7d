#include "screens/modes/PvpList.h"

#include "battle/hud/TreasureBar.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(PvpList);

void PvpList::OnActivated() {
    TreasureBar::Instance()->ReplaceVisibleType(TreasureBar::VisibleType::UpGrade);
}
