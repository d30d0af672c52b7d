#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class BuyButton;
class Button;
inline namespace Datas {
class UpgradeBase;
}

/// The button that opens a track of the kingdom support pass, with the covers that lie over the track while it is
/// shut. The second track is bought with diamonds through its `BuyButton`; the third is a product of the store.
class NoticeEventKingdomBuyButton : public Component {
public:
    std::shared_ptr<UpgradeBase> upgradeBase;

    void Bind(Binder& bind) override;
    /// `covers` lie over the track's slots.
    void Init(std::shared_ptr<UpgradeBase> row, std::function<void()> confirm, std::vector<Handle<Node>> covers);
    void UpdateUI();
    void OnTouched();
    /// After the question, buys the row from the store under that title and grants it in the save that the server
    /// stores first.
    void BuyFromStore(const std::string& question, const std::string& title);

    Handle<BuyButton> buyButton;

protected:
    void OnActivated() override;

private:
    void UpdatedUpgardeLevelEvent(const std::string& code, double level);

    std::vector<Handle<Node>> dims;
    Handle<Node> lockObject;
    /// The store's product, which is bought once: owned, it says so and is no offer any more.
    Handle<Button> storeButton;
    std::string offerText;
    std::function<void()> ConfirmCustomAction;
};
