/*
 * Shows the new-user missions one day tab at a time and gives the reward for finishing them all.
 * `eventNewUserDaily` holds the index of the latest open day, counted from 0, or -1 while none is
 * open. `ShowContent` opens that day through `TouchedDaliyButton`, which fills the mission rows
 * and ends in `UpdateUI` for the tabs and the total progress. `UpdatedNoticePanelEvent` runs
 * `UpdateUI` alone, so the listed missions stay; their slots redraw themselves.
 */
#include "screens/meta/events/NoticeEventNewUserPanel.h"

#include <fmt/format.h>

#include "core/ui/Localization.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/Equip.h"
#include "model/EquipBase.h"
#include "model/NoticeBase.h"
#include "model/RewardBase.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "screens/meta/events/NoticeEventListItem.h"
#include "screens/meta/events/NoticeEventPanel.h"

REGISTER_COMPONENT(NoticeEventNewUserPanel);

namespace {

// Index of the fifth tab. The day count may run past it.
constexpr int kLastTab = 4;
// Kept in the same list as the codes of the single rewards, so `IsGotten` answers for it too.
constexpr const char* kAllClear = "NewUserEventAllClear";
constexpr const char* kAllClearSkin = "Skin_Berserker_Gold_G6";
constexpr const char* kAllClearLog = "Notice_NewUserEvent_AllClear";
/// What an owner of the skin gets instead.
constexpr double kAllClearSkyStones = 3000;
constexpr Color kGreyText{0.5f, 0.5f, 0.5f, 1};
const Color kCurrentTabText = *Color::FromHex("#F7F3C7FF");

}  // namespace

void NoticeEventNewUserPanel::Bind(Binder& bind) {
    NoticeEventContentPanel::Bind(bind);
    bind.Field("daliyButton", daliyButton);
    bind.Field("dailyText", dailyText);
    bind.Field("frame", frame);
    bind.Field("aralm", aralm);
    bind.Field("skinGetButton", skinGetButton);
    bind.Field("scrollRect", scrollRect);
    bind.Field("checkImg", checkImg);
    bind.Field("dim", dim);
    bind.Field("barImg", barImg);
    bind.Field("questText", questText);
    bind.Handler("TouchedDayTab", &NoticeEventNewUserPanel::TouchedDayTab);
    bind.Handler("TouchedSkinGetButton", &NoticeEventNewUserPanel::TouchedSkinGetButton);
}

void NoticeEventNewUserPanel::OnActivated() {
    Listen(Player::UpdatedNoticePanelEvent, &NoticeEventNewUserPanel::UpdateUI);
}

void NoticeEventNewUserPanel::Init() {
    init = true;
    for (size_t tab = 0; tab < dailyText.size(); ++tab) {
        dailyText[tab]->SetText(Localization::Format("{0}일차", tab + 1));
    }
}

void NoticeEventNewUserPanel::ShowContent() {
    if (!init) Init();
    const int today = Player::main().eventNewUserDaily;
    // Opens the latest day at each showing, whichever tab was left open before.
    if (today != -1) return TouchedDaliyButton(today);
    // With no day open, the tabs are blacked out and locked, and no mission row is filled.
    for (const auto& button : daliyButton) {
        button->SetInteractable(false);
        button->node().Get<Image>()->SetColor(Color::Black());
    }
}

void NoticeEventNewUserPanel::TouchedDayTab(int day) {
    dailyText[static_cast<size_t>(day)]->SetColor(kGreyText);
    TouchedDaliyButton(day);
}

void NoticeEventNewUserPanel::TouchedDaliyButton(int day) {
    // Days after the last tab stay on it: day index 9 opens tab 4.
    currentDay = std::min(day, kLastTab);
    const std::string tab = fmt::format("{:03d}", currentDay);
    size_t count = 0;
    for (const auto& row : RewardBase::GetSearchBases(noticeBase->code)) {
        // A row belongs to the tab when its code holds the tab's three digits anywhere, such as
        // "002" for the third day. Other numbers in these codes must not contain the same digits.
        if (row->code.find(tab) == std::string::npos) continue;
        // Rows are reused from tab to tab, and new ones are made only when they run out. With 4
        // rows made, a day of 6 missions adds 2; a day of 3 after that hides the last 3 in the
        // loop below.
        if (count == newUserItemLists.size())
            newUserItemLists.push_back(NoticeEventNewUserItemList::Create(itemParent));
        newUserItemLists[count++]->SetUI(row);
    }
    for (size_t index = count; index < newUserItemLists.size(); ++index) newUserItemLists[index]->Hide();
    // The list would otherwise keep the position it was scrolled to on the tab before.
    scrollRect->ScrollToTop();
    UpdateUI();
}

void NoticeEventNewUserPanel::UpdateUI() {
    const Player& player = Player::main();
    const auto [done, total] = NoticeEventPanel::NewUserProgress();
    questText->SetText(fmt::format("{}/{}", std::min(done, total), total));
    // With no missions at all the ratio is 0 and not 1, so the final reward cannot open on an
    // empty list.
    const float ratio = total == 0 ? 0 : std::min(static_cast<float>(done) / static_cast<float>(total), 1.f);
    barImg->SetFillAmount(ratio);
    const bool isCleared = ratio >= 1;
    const bool isGotten = NoticeEventPanel::IsGotten(kAllClear);
    // Three states follow from the two flags: dimmed without a check while missions are left,
    // touchable once all are cleared, and dimmed with a check after the reward is taken.
    skinGetButton->SetInteractable(isCleared && !isGotten);
    checkImg->SetActive(isCleared && isGotten);
    dim->SetActive(!isCleared || isGotten);

    for (size_t tab = 0; tab < daliyButton.size(); ++tab) {
        const int day = static_cast<int>(tab);
        const Handle<Button>& button = daliyButton[tab];
        // Takes back the black that `ShowContent` gives the tabs while no day is open.
        button->node().Get<Image>()->SetColor(Color::White());
        if (player.eventNewUserDaily < day) {
            button->SetInteractable(false);
            dailyText[tab]->SetColor(kGreyText);
            frame[tab]->SetActive(false);
            continue;
        }
        const bool isCurrent = day == currentDay;
        // The open tab cannot be pressed again, which would refill the same list and scroll it to
        // the top.
        button->SetInteractable(!isCurrent);
        frame[tab]->SetActive(isCurrent);
        dailyText[tab]->SetColor(isCurrent ? kCurrentTabText : Color::White());
        aralm[tab]->SetActive(NoticeEventPanel::isAtiveAlarm("EventNewUser", day));
    }
}

void NoticeEventNewUserPanel::TouchedSkinGetButton() {
    Player& player = Player::main();
    // `UpdateUI` lets the button be touched only once the missions are cleared; this check stops a
    // second grant after the reward is recorded.
    if (NoticeEventPanel::IsGotten(kAllClear)) return;
    // Made first, also when it is not given, so that it takes a unit id either way.
    const auto skin = std::make_shared<Equip>(*EquipBase::GetBase(kAllClearSkin), 0, 0, 0, kAllClearLog, true);
    // Ownership goes by the code, so any copy of the skin among the player's equips turns the
    // reward into sky stones.
    const bool isOwned =
        std::ranges::any_of(player.equips, [](const auto& equip) { return equip->code == kAllClearSkin; });
    if (isOwned) {
        player.AddJewel(kAllClearSkyStones, Jewel::Type::SkyStone, "SkyStone", kAllClearLog, true);
    } else {
        player.AddEquip(skin);
    }
    // Recorded before the event is sent, since the redraw it sets off asks `IsGotten`.
    player.eventGottenEventRewardList.emplace_back(kAllClear);
    Player::UpdatedNoticePanelEvent("", 0);
    // The same look that `UpdateUI` gives a taken reward, set here directly as well.
    skinGetButton->SetInteractable(false);
    checkImg->SetActive(true);
    dim->SetActive(true);
}

void NoticeEventNewUserPanel::HideContent() {
    // The rows are hidden but kept, ready to be filled again at the next showing.
    for (const auto& row : newUserItemLists) row->Hide();
}
