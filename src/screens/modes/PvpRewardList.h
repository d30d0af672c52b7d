#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/IPressedBackKey.h"
#include "core/framework/SceneSingleton.h"
#include "engine/time/Clock.h"
#include "player/records/RankInfo.h"

class Image;
class ScrollView;
class Text;
inline namespace Datas {
class RankReward;
class Treasure;
}  // namespace Datas

/// One row of the season rewards: the positions it covers and up to three rewards.
class PvpRewardItem : public Component {
public:
    static Handle<PvpRewardItem> Create(const Handle<Node>& parent, const RankReward& reward);
    void Bind(Binder& bind) override;
    void SetTreasure(const std::shared_ptr<Treasure>& item, int slot);

private:
    Handle<Image> icon;
    Handle<Text> rankText;
    std::vector<Handle<Image>> rewardImages;
    std::vector<Handle<Text>> rewardText;
};

/// What the running season of a league, the sky tower or the kingdom pays at its end, kept for an hour.
class PvpRewardList : public SceneSingleton<PvpRewardList>, public IPressedBackKey {
public:
    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;

    void Show(RankInfo::Type type);
    void Hide();
    void SelectTypeButton(RankInfo::Type type);

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    void TouchedTypeButton(std::string_view type);
    void UpdateUI();
    void ClearContents();
    void RequestList();
    void InitList();

    std::vector<Handle<Node>> typeButtons;
    Handle<ScrollView> scrollRect;
    Handle<Text> title;
    std::map<std::string, DateTime> lastUpdateTimes;
    std::map<std::string, std::vector<std::shared_ptr<RankReward>>> rankRewards;
    std::vector<Handle<PvpRewardItem>> rows;
    RankInfo::Type rankType = RankInfo::Type::Unknown;
    std::string rewardKey;
};
