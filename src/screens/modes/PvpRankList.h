#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/framework/IPressedBackKey.h"
#include "core/framework/SceneSingleton.h"
#include "engine/time/Clock.h"
#include "player/records/RankInfo.h"

class PvpPlayerPanel;
class PvpRankItem;
class ScrollView;
class Text;
inline namespace Datas {
class Rank;
}

/// The ranking of one league or the sky tower, in its running season or the one before, with the card of a tapped
/// player. What it downloaded is kept until a fight's result or a season download is newer.
class PvpRankList : public SceneSingleton<PvpRankList>, public IPressedBackKey {
public:
    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;

    void Show(RankInfo::Type type, bool previous);
    void Hide();
    void SelectTypeButton(RankInfo::Type type);
    /// The type buttons of both lists are named after their types, and show their child "Active" when chosen.
    static void MarkTypeButton(const std::vector<Handle<Node>>& buttons, RankInfo::Type type);

protected:
    void OnCreated() override;
    void OnDeactivated() override;

private:
    void TouchedTypeButton(std::string_view type);
    void UpdateUI();
    void ClearContents();
    void RequestList();
    void InitList();
    void ShowPlayerDetail(const std::shared_ptr<Rank>& row);
    void TouchedDim();

    std::vector<Handle<Node>> typeButtons;
    Handle<ScrollView> scrollRect;
    Handle<PvpPlayerPanel> playerPanel;
    Handle<Node> playerDetail;
    Handle<Text> title;
    Handle<Node> emptyNotice;

    std::map<std::string, DateTime> lastUpdateTimes;
    std::map<std::string, std::vector<std::shared_ptr<Rank>>> ranksDictionary;
    std::vector<Handle<PvpRankItem>> rows;
    RankInfo::Type rankType = RankInfo::Type::Unknown;
    int rankNum = 0;
    std::string rankKey;
    bool isPrevious = false;
};
