#pragma once

#include <memory>
#include <string>

#include "core/framework/SingleInstanceUI.h"
#include "engine/assets/Sprite.h"

class Text;
inline namespace Datas {
class RewardBase;
}

/// The board of a growth package: a reward for each stage milestone, 20 ordinary and 5 special, which the owner claims
/// once each, also for milestones cleared before the purchase. Without the package it is a preview under a cover.
class GrowthPackagePanel : public SingleInstanceUI<GrowthPackagePanel> {
public:
    static constexpr int kOrdinaryRewards = 20;
    static constexpr int kRewards = 25;

    /// The package's running sums, for the description.
    struct GrowthValueCount {
        double diamonds = 0;
        double otherCurrency = 0;
        double firstQuality = 0;
        double secondQuality = 0;
    };

    bool isPurchaseGrowthPack = false;

    void Bind(Binder& bind) override;
    /// `code` is "GrowthPack1" or "GrowthPack2".
    void Show(const Handle<Node>& parent, const std::string& code, bool purchased);
    void Init(const std::string& code, bool purchased);
    static void GetGrowthValueCount(GrowthValueCount& count, const RewardBase& row);

private:
    void Describe(const std::string& code, const GrowthValueCount& count);

    Handle<Node> itemGridPanel;
    Handle<Node> specialItemGridPanel;
    Handle<Node> dimObject;
    Handle<Text> descriptionText;
    Handle<Text> titleText;
    Sprite goldSprite;
    Sprite silverSprite;
};
