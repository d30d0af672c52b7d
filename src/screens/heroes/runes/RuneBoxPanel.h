#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "core/framework/IPressedBackKey.h"
#include "core/framework/SceneSingleton.h"

class Animator;
class Button;
class RuneItem;
inline namespace Datas {
class RuneDice;
}

/// Opens a rune box: rolls a rune for each of its slots, and lays them out face down once the server has stored them.
/// Every box without a rune of the top grade makes one likelier in the next.
class RuneBoxPanel : public SceneSingleton<RuneBoxPanel>, public IPressedBackKey {
public:
    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;

    /// The caller has checked that the bag has room. Its payment, if any, goes into the same save as the runes.
    void Show(std::function<void()> PaidAction);

private:
    void Appear();
    void Reveal(const std::vector<std::shared_ptr<RuneDice>>& runeDices);
    void ShowRune(size_t slot, std::shared_ptr<RuneDice> runeDice);
    void TouchedOpenAllButton();
    void TouchedCloseButton() { SetVisible(false); }

    std::vector<Handle<RuneItem>> runeItems;
    Handle<Button> openAllButton;
    Handle<Animator> animator;
};
