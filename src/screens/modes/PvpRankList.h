#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "screens/modes/SeasonList.h"

class PvpPlayerPanel;
class PvpRankItem;
inline namespace Datas {
class Rank;
}

/// The ranking of one league or the sky tower, in its running season or the one before, with the card of a tapped
/// player. What it downloaded is kept until a fight's result or a season download is newer.
class PvpRankList : public SeasonList<PvpRankList> {
public:
    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;

    void Show(RankInfo::Type type, bool previous);

protected:
    void UpdateUI() override;
    void ClearContents() override;

private:
    void RequestList();
    void InitList();
    void ShowPlayerDetail(const std::shared_ptr<Rank>& row);
    void TouchedDim();

    Handle<PvpPlayerPanel> playerPanel;
    Handle<Node> playerDetail;
    Handle<Node> emptyNotice;

    std::map<std::string, DateTime> lastUpdateTimes;
    std::map<std::string, std::vector<std::shared_ptr<Rank>>> ranksDictionary;
    std::vector<Handle<PvpRankItem>> rows;
    int rankNum = 0;
    std::string rankKey;
    bool isPrevious = false;
};
