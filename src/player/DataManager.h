#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <tsl/ordered_map.h>

#include "core/framework/Singleton.h"
#include "core/net/JsonStore.h"
#include "core/net/TextMap.h"
#include "model/DefinitionTables.h"
#include "player/Calendar.h"
#include "player/records/RankInfo.h"

class NetworkData;

inline namespace Datas {

class MailData;
class Player;
class WorldBossInfo;

/// The server holds a save that this build cannot play.
class UnreadableSave : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Owns the live player and moves it between memory, the server and the local copy. It also keeps what the server
/// says about seasons, world bosses and mail.
class DataManager : public Singleton<DataManager>, public DefinitionTables, public JsonStore {
public:
    using Action = std::function<void()>;
    /// Receives a reply's error code; 0 is success.
    using Completed = std::function<void(int)>;

    /// The local copy is stored under this and the player's id.
    static constexpr const char* SaveKey = "ID";
    /// Long enough for a burst of gains to end up in one upload.
    static constexpr float kSaveDelaySeconds = 2;

    /// Never null.
    std::shared_ptr<Player> player;

    std::vector<std::shared_ptr<MailData>> mailDatas;
    /// The running events by reward type, such as "QuestEvent".
    TextMap<std::shared_ptr<MailData>> mailEvents;
    bool isActivePotionEvent = false;

    /// The player's own entry and the current season of each league.
    tsl::ordered_map<RankInfo::Type, std::shared_ptr<Rank>> ranks;
    tsl::ordered_map<RankInfo::Type, std::shared_ptr<RankInfo>> rankInfos;
    RankInfo::Type myPvpType = RankInfo::Type::Master;

    std::vector<std::shared_ptr<WorldBossInfo>> worldBossInfos;

    // When each last succeeded, by the device's clock.
    DateTime serverSaveDateTime;
    DateTime rankUpdateDateTime = kLongAgo;
    DateTime rankInfosUpdateDateTime = kLongAgo;
    DateTime mailUpdateDateTime = kLongAgo;
    DateTime worldBossUpdateDateTime = kLongAgo;

    /// Uploads sent and not yet answered.
    int saveProgressCount = 0;
    /// The player hears once a run that the save is too large for the server. Sending it again would not help, so the
    /// game goes on as after a save, and the next save tries again.
    bool hasToldSaveTooLarge = false;
    /// Start-up found no save and began a new game, so this is the player's first play: the tutorials run only then.
    bool isFirstPlay = false;

    DataManager();

    /// Installs the server's save or the local copy, whichever is newer. False when there is no save at all.
    /// Throws `UnreadableSave` when there is one that cannot be played, which a new game must not replace.
    bool Load(bool& isLocalData);
    /// Prepares the loaded player for play.
    bool InitUnits();
    void NewGame();
    /// Forgets what belongs to the account, for a logout.
    void Reset();

    /// The save document, which also becomes the local copy where the server allows one.
    std::string Save();
    /// With `retry`, a failure pauses the game until another try succeeds; without, it is silent.
    void SaveWithServer(bool retry, bool disableInteraction, Action successAction = {});
    /// Commits a paid or random outcome: `paidAction` changes the player once the server has been reached, and
    /// `successAction` may show the outcome once the server has stored it.
    void SaveWithServerRetry(Action paidAction, Action successAction = {});
    /// Refreshes the game clock.
    void UpdateTime(Action completedAction = {});
    /// The auto-save rule, asked after each stage.
    void SaveIfNeed();
    /// Saves after that much game time, or later while an upload or a touch lasts. A second call starts it over.
    void SaveWithServerDelay(float delay = kSaveDelaySeconds);
    void StopSaveServerDelay();
    bool IsSaveScheduled() const { return static_cast<bool>(delayedSave); }
    /// Call it whenever the request queue is emptied: the uploads that were in it will never be answered.
    void AbandonSaves();

    /// `process` is "create", "win" or "lose".
    void UploadRank(std::shared_ptr<Rank> rank, const std::string& process, double point, bool needRetry,
                    Completed completedAction = {});
    void UpdateRankInfos(bool needRetry, Completed afterAction = {});

    /// Both answer 0 at once when the last download is no older than the interval.
    void UpdateWorldBossDatas(int updateIntervalMin, Completed completedAction = {});
    void UpdateMailDatas(int updateIntervalMin, Completed completedAction = {});
    /// Drops the events that have ended, and keeps the potion event's potion running.
    void CheckMailEvents();

private:
    /// Hands a successful reply to `accept`, and gives the code to pass on: one that makes no sense is a failure.
    static int Digest(const NetworkData& reply, FunctionRef<void()> accept);
    /// The reply step of a list's download: `accept` takes the list from a successful reply, and `completedAction`
    /// hears the code.
    std::function<void(const NetworkData&)> Accepting(void (DataManager::*accept)(const NetworkData&),
                                                      Completed completedAction);

    void Update() override;
    bool Install(std::shared_ptr<Player> loaded);
    Task DelayedSave(float delay);
    void AcceptSaveReply(const NetworkData& reply);
    void OfferSaveRetry(Action successAction);
    void EndUpload();
    void AcceptRankInfos(const NetworkData& reply);
    void AcceptWorldBosses(const NetworkData& reply);
    void AcceptMails(const NetworkData& reply);

    TaskHandle delayedSave;
    bool mouseButtonDown = false;
};

}  // namespace Datas
