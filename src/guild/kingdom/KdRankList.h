#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/framework/IPressedBackKey.h"
#include "core/framework/SceneSingleton.h"
#include "engine/time/Clock.h"
#include "player/Calendar.h"

class KdRankListItem;
class ScrollView;
class Text;
inline namespace Datas {
class Guild;
}  // namespace Datas

/// The guilds of a kingdom season ranked by the artifacts that they gathered, the player's own guild last when it
/// ranks below the list. The download is kept a minute for every season.
class KdRankList : public SceneSingleton<KdRankList>, public IPressedBackKey {
public:
    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;

    static Handle<KdRankList> Show(const Handle<Node>& parent, int season, const std::string& title);
    void Hide();

protected:
    void OnCreated() override;

private:
    void Init();
    void ClearContents();
    void RequestList();
    void InitList();
    void AddGuildItem(const std::shared_ptr<Guild>& guild, int rank);

    Handle<ScrollView> scrollRect;
    Handle<Text> title;
    std::vector<Handle<KdRankListItem>> rows;
    int season = 0;

    static inline DateTime lastUpdateTime = kLongAgo;
    static inline std::vector<std::shared_ptr<Guild>> guildRankList;
    static inline int myGuildRank = 0;
};
