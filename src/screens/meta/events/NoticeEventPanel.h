#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/MetaLink.h"
#include "core/framework/IPressedBackKey.h"
#include "core/framework/SceneSingleton.h"
#include "model/DefinitionTables.h"

class NoticeEventBannerItemList;
class NoticeEventContentPanel;
class ScrollView;
inline namespace Datas {
class RewardBase;
}

/// The event hub: a banner for each notice of the server, and the page that a banner opens. It also holds the rules
/// of the events, which run whether or not the hub has been opened: the day rollover, the progress of the event
/// quests, the kingdom support level, the weekday buff and the red dots.
class NoticeEventPanel : public SceneSingleton<NoticeEventPanel>, public IPressedBackKey {
public:
    using BuffData = MetaLink::BuffData;
    using WeekBuffType = BuffData::WeekBuffType;

    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;

    void Show();
    void Push(const Handle<NoticeEventContentPanel>& page);
    /// Closes the open page, or the hub when none is open.
    void Pop();
    void TouchedExit() { Pop(); }

    // The rules.

    static void OnAddEventQuest(const std::string& key, int addValue);
    /// Run by the world's one-second tick before it stores the game clock in `previousDateTime`.
    static void OnCheckNextEventRewardOpen();
    /// Dims the banners of the events that have ended, when the hub has been built.
    static void OnRenewBannerAtive();
    /// Whether an event has a reward that has been earned and not claimed. The code "All" stands for any event; the
    /// day -1 for any day so far, and 0 to 4 for one day tab of the new-user event.
    static bool isAtiveAlarm(const std::string& noticeCode, int day);
    static const BuffData& buffdata();
    static bool IsHasBuff(WeekBuffType type) { return buffdata().BuffType == type; }
    static int currentKingdomLevel();
    /// The experience towards the next level, as the level bar shows it.
    static int remainExprience();
    static const Rows<RewardBase>& kingdomRewardBases();
    /// The first track is free; the second and third are open once their rows are bought.
    static bool IsKingdomTrackOpen(int track);
    /// Today's buff, by the player's weekday.
    static BuffData SetData();

    /// Whole 24-hour periods from a start time that the player's record holds as text, on the player's clock.
    static int ElapsedDays(const std::string& startTime);
    /// The counter of an event reward or kingdom quest; 0 when it has none.
    static int CounterOf(const std::string& code);
    static bool IsGotten(const std::string& code);
    /// How many of the new-user missions have reached their count, of how many.
    static std::pair<int, int> NewUserProgress();
    /// The number in one dot-separated part of a reward code, counted from 0; 0 when it is none.
    static int CodeNumber(const std::string& code, size_t index);

    std::vector<Handle<NoticeEventBannerItemList>> eventList;

protected:
    void OnCreated() override;

private:
    static void StartNewUserEvent();
    static void RestartComeBackEvent();
    static void CreateKingdomQuests();
    static bool HasNewUserAlarm(int day);
    static bool HasComeBackAlarm();
    static bool HasKingdomAlarm();
    void BuildBanners();

    Handle<Node> eventBannerPanel;
    Handle<Node> scrollView;
    std::vector<Handle<NoticeEventContentPanel>> eventContentPanels;
    TextMap<Handle<NoticeEventContentPanel>> eventContentPanelDatas;
    Handle<NoticeEventContentPanel> currentNoticeEventPanel;
    bool IsInitialization = true;

    static inline std::optional<BuffData> _buffdata;
    static inline std::optional<Rows<RewardBase>> _kingdomRewardBases;
};
