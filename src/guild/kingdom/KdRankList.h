#pragma once

#include <memory>
#include <string>
#include <vector>

#include "guild/kingdom/KdSeasonList.h"

class Text;
inline namespace Datas {
class Guild;
}  // namespace Datas

/// The guilds of a kingdom season ranked by the artifacts that they gathered, the player's own guild last when it
/// ranks below the list. The download is kept a minute for every season.
class KdRankList : public KdSeasonList<KdRankList> {
public:
    KdRankList() : KdSeasonList(std::chrono::minutes(1)) {}
    void Bind(Binder& bind) override;

    static Handle<KdRankList> Show(const Handle<Node>& parent, int season, const std::string& title);
    void Hide() override;

private:
    void Init() override;
    void ClearContents();
    void RequestList() override;
    void InitList() override;
    void AddGuildItem(const std::shared_ptr<Guild>& guild, int rank);

    Handle<Text> title;

    static inline std::vector<std::shared_ptr<Guild>> guildRankList;
    static inline int myGuildRank = 0;
};
