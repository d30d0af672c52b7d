#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/IPressedBackKey.h"
#include "core/framework/SceneSingleton.h"
#include "engine/time/Clock.h"

class ScrollView;
class Text;
inline namespace Datas {
class WorldBossRank;
}

/// Who fought a world boss gate and how often, most kills first. A gate's list is kept until the gates are next
/// downloaded.
class WorldBossRankList : public SceneSingleton<WorldBossRankList>, public IPressedBackKey {
public:
    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;

    void Show(int64_t shownInfoId, const std::string& shownTitle);
    void Hide();
    void RequestList();
    void InitList();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ClearRows();

    Handle<ScrollView> scrollRect;
    Handle<Text> title;
    std::map<int64_t, std::vector<std::shared_ptr<WorldBossRank>>> ranksDictionary;
    std::map<int64_t, DateTime> lastUpdateTimes;
    int64_t infoId = 0;
};
