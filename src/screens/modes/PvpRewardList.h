#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/IPressedBackKey.h"
#include "core/framework/SceneSingleton.h"
#include "engine/time/Clock.h"
#include "player/records/RankInfo.h"

class PvpRewardItem;
class ScrollView;
class Text;
inline namespace Datas {
class RankReward;
}  // namespace Datas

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
