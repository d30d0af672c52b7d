#pragma once

#include "screens/meta/NameInput.h"

/// Asks for a hero's new name, and says while it is typed whether it will do; a valid one closes it.
class HeroNameInputPanel : public NameInput {
public:
    static constexpr int kWidestName = 12;

    HeroNameInputPanel() : NameInput({kWidestName, "가능한 이름입니다", true}) {}

    static Handle<HeroNameInputPanel> Show(Accepted okAction);
};
