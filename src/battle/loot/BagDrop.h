#pragma once

#include <string>

#include "battle/loot/Drop.h"

/// A drop that needs room in the bag: it shows itself in an animation, then dives behind the tab pages.
class BagDrop : public Drop {
public:
    void Bind(Binder& bind) override;

protected:
    void Appear(Vec2 position, Color glowColor, const char* sound);
    /// Tells the player when the answer is no.
    static bool HasRoom(bool isCheckFull);
    /// Tells analytics of a find on the expedition.
    static void ReportFind(const std::string& category, const std::string& action, int grade);

private:
    void Update() override;
    void OnDropEvent() { isDropEnd = true; }
};
