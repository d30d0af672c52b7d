#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Component.h"
#include "engine/time/Clock.h"
#include "engine/time/Task.h"
#include "guild/kingdom/KdLog.h"

class KdMapData;
class KdMapViewer;
class KdUserView;
class Text;

/// The kingdom map's heads-up panel: the guild's coin, food and artifacts, the season's clock, the buttons that
/// scroll to the player's unit and the guild's castle, and the folding news of fights and loot.
class KdOverlayPanel : public Component {
public:
    void Bind(Binder& bind) override;

    void UpdateUI();
    void UpdateLog();
    /// The news, newest first, one line a fight or loot of the season; the own guild's lines green or red.
    static std::string LogText(const std::vector<std::shared_ptr<KdLog>>& logs, int guildId, DateTime now,
                               int localHours);

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    Task StartTimeChecker();
    void TouchedScrolltoUser();
    void TouchedScrolltoCastle();
    void TouchedNews();
    /// Opens the news box to every line, or folds it to the newest.
    void ExpanseNews(bool isOpen);
    void TouchedResource(std::string_view type);

    Handle<Text> guildResourcesTitleText;
    Handle<Text> worldCoinText;
    Handle<Text> foodText;
    Handle<Text> artifactText;
    Handle<Text> simpleInfoText;
    Handle<Node> scrollToUserButton;
    Handle<Node> scrollToCastleButton;
    Handle<KdMapData> mapData;
    Handle<KdMapViewer> mapViewer;
    Handle<KdUserView> userView;
    Handle<Node> newsBox;
    Handle<Text> newsText;
    Handle<Node> newsExpanseImage;
    Subscription dataSubscription;
    TaskHandle timeChecker;
    bool isNewsOpen = false;
};
