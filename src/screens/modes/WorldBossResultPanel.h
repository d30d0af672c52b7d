#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class Button;
class Image;
class NetworkData;
class Text;
inline namespace Datas {
class WorldBossInfo;
class WorldBossRank;
}  // namespace Datas

/// The end of a world boss gate: the currency that every fighter earned, the draw of the treasure among them, which
/// only shows the winner that the server chose, and the claim, which reaches the server with the save.
class WorldBossResultPanel : public Component {
public:
    void Bind(Binder& bind) override;

    void Show(std::shared_ptr<WorldBossInfo> info);
    void UpdateUI(bool containWinner);
    void RequestRankList();
    /// Starts the draw on the list of the gate's killers. Any other reply counts as lost: a message, and the panel
    /// closes.
    void ReceiveRankList(const NetworkData& reply);
    void UpdateWinnerUI(const WorldBossRank& rank);
    void TouchedRewardButton();
    void TouchedCloseButton() { SetVisible(false); }

private:
    Task Draw();
    Task Flash();
    /// Null when the list lacks the winner.
    std::shared_ptr<WorldBossRank> Winner() const;
    /// Of this gate only, and with its winner unless nobody is in it; a gate list's standings, for one, are not.
    bool IsDrawList(const std::vector<std::shared_ptr<WorldBossRank>>& ranks) const;

    Handle<Text> jewelText;
    Handle<Text> winnerText;
    Handle<Text> winnerKillRateText;
    Handle<Button> rewardButton;
    Handle<Text> rewardButtonText;
    Handle<Image> whiteImage;
    std::shared_ptr<WorldBossInfo> worldBossInfo;
    std::vector<std::shared_ptr<WorldBossRank>> worldBossRanks;
};
