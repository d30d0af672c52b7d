#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/loot/ITouched.h"
#include "engine/scene/Component.h"

class SpriteRenderer;
inline namespace Datas {
class Treasure;
}

/// A chest on the field. A tap opens it, and it sprays its treasures one by one.
class TreasureBox : public Component, public ITouched {
public:
    using Action = std::function<void()>;

    /// The upgrade row whose levels count and pace the chests that a video opens.
    static constexpr const char* kAdsUpgradeCode = "StoreFreeDiamond";

    /// Every treasure is out.
    bool isOpenCompleted = false;

    /// With an `autoOpenDelay` above 0 it taps itself. `OpenBoxAction` runs once, just before the first treasure.
    static Handle<TreasureBox> Create(const std::vector<std::shared_ptr<Treasure>>& treasures, Vec2 position,
                                      bool isBoss, bool isAds, float autoOpenDelay, Action OpenBoxAction);

    void Bind(Binder& bind) override;
    bool OnTouched() override;
    /// False when a full bag would lose what a new stage boss yields only once.
    bool CanOpen() const;
    bool NeedsVideo() const { return isAds; }
    void Open();
    /// Drops all that is left at once, if the player has earned it. A stage's chest is earned when it begins to spray,
    /// since until then the stage keeps its rewards; any other as soon as it is opened.
    void SpillIfEarned();

private:
    void AskForVideo();
    void OnVideoWatched();
    void ShowLid(const char* state);
    void EndDropEvent();
    void OpenAnimationEvent();
    Task Spray();
    void BeginSpray();
    void DropNext(bool isPlaySound);

    Handle<SpriteRenderer> spriteRenderer;
    // Picture paths, which "Closed" or "Open" completes.
    std::string normalBoxSprite;
    std::string bossBoxSprite;
    std::string adsBoxSprite;

    /// What it still holds.
    std::deque<std::shared_ptr<Treasure>> treasures;
    Action OpenBoxAction;
    bool isAds = false;
    bool isBoss = false;
    bool isOpen = false;
    bool isSpraying = false;
};
