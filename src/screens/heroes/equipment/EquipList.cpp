#include "screens/heroes/equipment/EquipList.h"

#include "battle/hud/TreasureBar.h"
#include "core/app/ResourceManager.h"
#include "core/ui/Localization.h"
#include "core/ui/SimpleInfoPopup.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "player/Player.h"

REGISTER_COMPONENT(EquipList);

namespace {

constexpr float kHelpWidth = 400;

}  // namespace

void EquipList::Bind(Binder& bind) {
    bind.Field("tabs", tabs);
    bind.Field("help", help);
    bind.Handler("TouchedHelp", &EquipList::TouchedHelp);
}

void EquipList::OnActivated() {
    Listen(Player::AddedEquipEvent, &EquipList::UpdateUI);
    Listen(Player::RemovedEquipEvent, &EquipList::UpdateUI);
    Listen(Player::ChangedNewRuneEvent, &EquipList::UpdateUI);
    TreasureBar::Instance()->ReplaceVisibleType(TreasureBar::VisibleType::Equip);
    UpdateUI();
}

void EquipList::OnFirstFrame() {
    for (const auto& tab : tabs) ListenAlways(tab->Changed, &EquipList::OnToggleStateChanged);
    OnToggleStateChanged(true);
}

void EquipList::UpdateUI() {
    const Player& player = Player::main();
    const std::string caption =
        Localization::Format("장비가방\n({0}/{1})", player.GetEquipCount(), player.GetEquipMaxCount());
    for (const auto& label : tabs.front()->node().GetAllInChildren<Text>()) label->SetText(caption);
}

void EquipList::OnToggleStateChanged(bool state) {
    if (!state) return;
    ResourceManager::PlayUISound("OpenSubPanel");
    help->SetActive(tabs.front()->IsOn());
}

void EquipList::TouchedHelp() {
    const std::string text = Localization::Format("장비를 최대 레벨로 강화시키면\n승급이 가능합니다");
    SimpleInfoPopup::Instance()->ShowTextOnly(help->Position(), text, kHelpWidth);
}
