/*
 * Builds the banner of one event and sets its period text, red dot and dimming from the notice.
 * Create stores the hub's callback; SetBanner has to follow before UpdateUI or isAtiveBanner is
 * called, since both read `noticeBase` without a test. A tap fills and shows the page, then hands
 * it to the callback.
 */
#include "screens/meta/events/NoticeEventBannerItemList.h"

#include "core/app/SpriteData.h"
#include "core/framework/DateTimeExtension.h"
#include "core/net/ValueText.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/NoticeBase.h"
#include "player/Calendar.h"
#include "player/Player.h"
#include "screens/meta/events/NoticeEventContentPanel.h"
#include "screens/meta/events/NoticeEventPanel.h"

REGISTER_COMPONENT(NoticeEventBannerItemList);

namespace {

constexpr SpriteData kBanners{"Events"};
/// An end further away than this is no end that a player needs to know of.
constexpr int kOpenEndedDays = 364;
constexpr int kEventDays = 7;

// A text that is no date becomes kLongAgo, so a notice with an unreadable end counts as over.
DateTime DateOfText(const std::string& text) {
    return DateOf(ParseDate(text).value_or(kLongAgo));
}

}  // namespace

Handle<NoticeEventBannerItemList> NoticeEventBannerItemList::Create(const Handle<Node>& parent, Opened openedAction) {
    const auto banner = Instantiate<NoticeEventBannerItemList>("Prefabs/UI/Event/NoticeEventBannerItemList", parent);
    banner->OpenedAction = std::move(openedAction);
    return banner;
}

void NoticeEventBannerItemList::Bind(Binder& bind) {
    bind.Field("eventTimeText", eventTimeText);
    bind.Field("titleText", titleText);
    bind.Field("openButton", openButton);
    bind.Field("bannerImage", bannerImage);
    bind.Field("dimObject", dimObject);
    bind.Field("alarmImg", alarmImg);
    bind.Handler("TouchedOpenButton", &NoticeEventBannerItemList::TouchedOpenButton);
}

void NoticeEventBannerItemList::OnActivated() {
    Listen(Player::UpdatedNoticePanelEvent, &NoticeEventBannerItemList::UpdateUI);
    // Activation may come before SetBanner has given a notice; SetBanner calls UpdateUI itself.
    if (noticeBase) UpdateUI();
}

bool NoticeEventBannerItemList::SetBanner(std::shared_ptr<NoticeBase> notice,
                                          Handle<NoticeEventContentPanel> eventPage) {
    noticeBase = std::move(notice);
    node().name = noticeBase->code;
    SetPeriodText();
    // Picture, title and page are taken from the first call only. Later calls renew the notice,
    // the period and the open state, and the page they pass is dropped.
    if (!isInit) {
        isInit = true;
        page = std::move(eventPage);
        bannerImage->SetSprite(kBanners.FindSprite(noticeBase->code));
        titleText->SetText(Localization::Format(noticeBase->title));
        // The period text is written for each event but shown for the kingdom event alone.
        eventTimeText->SetVisible(noticeBase->code == "EventKingdom");
    }
    UpdateUI();
    return isAtiveBanner();
}

void NoticeEventBannerItemList::SetPeriodText() {
    const DateTime today = DateOf(Player::main().LocalNow());
    const DateTime created = DateOfText(noticeBase->createdTime);
    const DateTime end = DateOfText(noticeBase->endTime);
    // Counted from today, not from the start: an end 365 days off is shown as open until further
    // notice, one 364 days off with its date.
    const auto daysLeft = std::chrono::floor<std::chrono::days>(end - today).count();
    eventTimeText->SetText(
        daysLeft > kOpenEndedDays
            ? Localization::Format("이벤트 기간 : {0} ~ 별도 공지 시 까지", FormatDate(created, "MM/dd"))
            : Localization::Format("이벤트 기간 : {0} ~ {1}", FormatDate(created, "MM/dd"), FormatDate(end, "MM/dd")));
}

void NoticeEventBannerItemList::UpdateUI() {
    // -1 asks about all the days reached so far, not one day's rewards.
    alarmImg->SetActive(NoticeEventPanel::isAtiveAlarm(noticeBase->code, -1));
}

bool NoticeEventBannerItemList::isAtiveBanner() {
    const Player& player = Player::main();
    const std::string& code = noticeBase->code;
    // These two events run from the player's own start. Others get 0, which leaves the decision to
    // the notice's end date.
    const int elapsed = code == "EventComeBack"  ? NoticeEventPanel::ElapsedDays(player.eventComeBackFirstTime)
                        : code == "EventNewUser" ? NoticeEventPanel::ElapsedDays(player.eventNewUserFirstTime)
                                                 : 0;
    // The end date itself is already shut: an end on the 10th is open on the 9th and closed on the
    // 10th. For the player's own events the day with 7 elapsed is still open, 8 is not.
    const bool isActive = elapsed <= kEventDays && DateOfText(noticeBase->endTime) > DateOf(player.LocalNow());
    dimObject->SetActive(!isActive);
    // A banner without a page stays shut as well.
    openButton->SetInteractable(isActive && page);
    return isActive;
}

void NoticeEventBannerItemList::TouchedOpenButton() {
    if (!page) return;
    // Show comes before the callback, so the hub receives a page that is already filled and
    // visible.
    NoticeEventContentPanel::Show(noticeBase, page, bannerImage->GetSprite());
    if (OpenedAction) OpenedAction(page);
}
