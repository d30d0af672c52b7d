#pragma once

#include "screens/heroes/heroes/HeroRowList.h"

class Toggle;

/// The page of the equipment presets: what each hero wears in the active one, and the buttons that fill and empty it.
class EquipHeroList : public HeroRowList {
public:
    void Bind(Binder& bind) override;

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void UpdateUI();
    void OnToggle(int index);
    void AskToAutoEquip();
    void AskToUnequipAll();

    std::vector<Handle<Toggle>> equipStateToggles;
};
