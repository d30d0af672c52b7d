#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "screens/modes/SeasonList.h"

class PvpRewardItem;
inline namespace Datas {
class RankReward;
}  // namespace Datas

/// What the running season of a league, the sky tower or the kingdom pays at its end, kept for an hour.
class PvpRewardList : public SeasonList<PvpRewardList> {
public:
    void Bind(Binder& bind) override;

    void Show(RankInfo::Type type);

protected:
    void UpdateUI() override;
    void ClearContents() override;

private:
    void RequestList();
    void InitList();

    std::map<std::string, DateTime> lastUpdateTimes;
    std::map<std::string, std::vector<std::shared_ptr<RankReward>>> rankRewards;
    std::vector<Handle<PvpRewardItem>> rows;
    std::string rewardKey;
};
