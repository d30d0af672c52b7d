#pragma once

#include <string>

#include "model/Treasure.h"

inline namespace Datas {

/// The rune box, which its own screen opens.
class RuneBox : public Treasure {
public:
    RuneBox() : Treasure(0, "") {}

    std::string GetName() const override;
    Color GetColor() const override;
    std::string GetTitle() const override { return GetName(); }
    Sprite GetIconSprite() override;
};

}  // namespace Datas
