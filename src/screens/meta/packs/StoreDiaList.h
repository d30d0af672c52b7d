#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

class MoneyBuyListItem;
class ScrollView;

/// The store's pack page: the packs and crystals that the store sells for money, the day packs' claims, and the monthly
/// packs' return at the first visit of a month.
class StoreDiaList : public Component {
public:
    void Bind(Binder& bind) override;
    void InitList();
    void UpdateUI();

protected:
    void OnActivated() override;

private:
    /// The rows in the order of the page: the packs that stay owned, those that a new month returns, then crystals.
    void CreateItems();
    /// The no-ads, growth, day and week packs.
    void AddLastingPacks();
    /// The beginner's, premium, master, hero, sky and kingdom packs.
    void AddMonthlyPacks();
    void AddItem(const std::string& code, std::function<void(MoneyBuyListItem&)> describe, bool hasBoard = false);
    void AddDiaItem(const std::string& code);
    void ResetMonthlyPacks();
    void UpdatedUpgardeLevelEvent(const std::string& code, double level);

    Handle<Node> noEquipPanel;
    Handle<ScrollView> scrollRect;
    Handle<Node> content;
    std::vector<Handle<MoneyBuyListItem>> listItems;
    bool isInit = false;
};
