#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Task.h"
#include "player/records/RankInfo.h"

class BuyButton;
class Button;
class Image;
class PvpPlayerPanel;
class PvpRankEnemyItem;
class Text;
class Toggle;
class NetworkData;
inline namespace Datas {
class Rank;
class Stage;
class UpgradeBase;
}  // namespace Datas

/// One tab of the arena: the league that the server gave the player this season, or the sky tower. It shows the
/// player's entry, the season's clock and the tickets, picks the party and its equipment set, offers opponents,
/// starts the fight and reports its result.
class PvpBattlePanel : public Component {
public:
    void Bind(Binder& bind) override;

    void UpdateRankDatas();
    void UpdateUI();
    void UpdateButton();
    std::shared_ptr<UpgradeBase> GetBattleTimeUpgradeBase() const;
    void TouchedBattleButton();
    void EnterBattle(std::shared_ptr<Rank> enemyRank);
    bool IsReadyBattle() const;
    void RequestEnemyRanks(bool needRefresh);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    /// A result as the end of the fight decided it, kept so that a retried upload sends the same.
    struct Result {
        std::shared_ptr<Rank> rank;
        bool isWin;
        double point;
        bool countsForQuest;
    };

    void OnToggle(int index);
    void TouchedSelectButton();
    void TouchedRankListButton();
    void TouchedPreviousRankListButton();
    void TouchedRewardListButton();
    void TouchedHelpButton();
    void ShowEnemySelectionPanel();
    void HideEnemySelectionPanel();
    void TouchedEnemyRefresh();
    void ShowEnemyDetail(const std::shared_ptr<Rank>& enemy);
    void HideEnemyDetail();
    static void ShowNetworkError(const NetworkData& reply);
    /// Downloads the seasons, and offers to try again when their reply cannot be read.
    void LoadSeasons();
    /// Stores the party on the server, with retries, and enters once it is there.
    void RegisterThenEnter(std::shared_ptr<Rank> enemyRank);
    void StartFight(const std::shared_ptr<Rank>& enemyRank, const NetworkData& reply);

    void OnStageEnded(const std::shared_ptr<Stage>& stage, bool isWin);
    void CompletePvP(const Result& result);
    void AfterLeagueResult(const Result& result);

    Task SeasonClock();
    void ShowSeasonTime();
    bool IsSeasonRunning() const;
    void ShowBackground();
    std::string HelpText() const;

    Handle<Text> title;
    Handle<Text> timeText;
    Handle<Text> battleChargeTime;
    Handle<Text> battleButtonText;
    Handle<Button> battleButtonButton;
    Handle<Node> battleButtonButtonDim;
    Handle<PvpPlayerPanel> pvpPlayerPanel;
    Handle<Node> enemySelectionPanel;
    Handle<PvpPlayerPanel> enemyPvpPlayerPanel;
    Handle<Node> enemyDetail;
    std::vector<Handle<PvpRankEnemyItem>> pvpRankEnemyItems;
    Handle<BuyButton> pvpEnemyRefreshButton;
    Handle<Button> previousRankListButton;
    Handle<Button> rankListButton;
    Handle<Button> rewardListButton;
    Handle<Button> selectHeroButton;
    Handle<Node> selectHeroButtonDim;
    Handle<Node> help;
    std::vector<Handle<Toggle>> equipStateToggles;
    Handle<Image> backgroundImage;
    Handle<Node> battleBackSprite;
    Handle<Node> engelBackSprite;
    Handle<Node> devilBackSprite;

    /// Set to `Sky` by the tower's template; the league tab takes the server's choice.
    RankInfo::Type rankType = RankInfo::Type::Unknown;
    std::shared_ptr<Rank> rank;
    std::shared_ptr<RankInfo> rankInfo;
    std::vector<std::shared_ptr<Rank>> curEnemyRanks;
    /// At most one download of the seasons is under way at a time.
    bool isUpdatingRankInfos = false;
    std::vector<Subscription> toggleListeners;
};
