#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class BuyButton;
class BuyListItem;
class ScrollView;
struct StoreOffer;
inline namespace Datas {
class UpgradeBase;
}

/// The store's item page: one row for each `StoreOffer`, and the three ways in which an offer is sold.
class StoreItemList : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    void OnCreated() override { InitList(); }
    void OnActivated() override;

private:
    using MakeOffer = std::function<StoreOffer(const UpgradeBase&)>;

    void InitList();
    void AddMonsterGolds();
    void AddGradeBox(int baseGrade);
    /// A box has a glow of its own colour, which turns.
    void AddRow(const std::string& code, const std::string& icon, MakeOffer makeOffer,
                std::optional<Color> boxColor = std::nullopt);
    void UpdateUI();

    void Sell(BuyButton& button, const StoreOffer& offer);
    void SellForVideo(BuyButton& button, const StoreOffer& offer);
    static void SellBox(BuyButton& button, const StoreOffer& offer);

    Handle<ScrollView> scrollRect;
    std::vector<Handle<BuyListItem>> listItems;
};
