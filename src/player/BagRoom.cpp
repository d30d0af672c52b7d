/*
 * Asks the main player whether the bag has enough free slots and shows a message box if not;
 * nothing is reserved, so check right before adding.
 */
#include "player/BagRoom.h"

#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "player/Player.h"

bool CheckRoomForBox(int slots) {
    if (Player::main().IsEquipSpace(slots)) return true;
    QZMsgBox::Show(
        Localization::Format("{0}칸 이상 장비보관 공간이 필요합니다. 먼저 필요없는 장비를 분해해주세요.", slots), "");
    return false;
}

bool CheckRoomForEquip() {
    if (Player::main().IsEquipSpace(1)) return true;
    QZMsgBox::Show(Localization::Format("장비가방이 가득 찼습니다. 필요없는 장비를 분해해주세요"), "");
    return false;
}
