/*
 * Fills a scrolling book with one icon for each definition above the lowest grade. It is rebuilt
 * whenever the panel is activated, in the order of the definition table.
 */
#include "screens/heroes/equipment/EquipBookPanel.h"

#include <limits>

#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ScrollView.h"
#include "model/Equip.h"
#include "screens/heroes/equipment/EquipIconSimple.h"

REGISTER_COMPONENT(EquipBookPanel);

void EquipBookPanel::Bind(Binder& bind) {
    bind.Field("scrollRect", scrollRect);
    bind.Handler("Hide", &EquipBookPanel::Hide);
}

void EquipBookPanel::Show(const Handle<Node>& parent) {
    SingleInstanceUI::Show(parent);
    ResourceManager::PlayUISound("OpenPanel");
    GameManager::LogEvent("EquipBook", "Show");
}

void EquipBookPanel::OnActivated() {
    // The icons of the last visit must go first, or each activation would add another set.
    scrollRect->Content().node().DestroyChildren();
    scrollRect->ScrollToTop();
    for (const auto& [code, equipBase] : DefinitionTables::equipBases) {
        if (equipBase->grade > EquipBase::MinGrade) AddEquipBase(*equipBase);
    }
}

Handle<EquipIconSimple> EquipBookPanel::AddEquipBase(const EquipBase& equipBase) {
    // The item caps both its quality and its sockets at what the definition allows.
    constexpr int kMost = std::numeric_limits<int>::max();
    const auto icon = EquipIconSimple::Create(&scrollRect->Content().node());
    // The item is made just for its icon; it is not added to the player's bag here.
    icon->Init(std::make_shared<Equip>(equipBase, 0, kMost, kMost, "", true));
    return icon;
}
