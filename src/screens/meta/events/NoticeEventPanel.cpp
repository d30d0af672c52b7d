/*
 * Runs the event hub as a two-level popup, with a list of banners below and at most one remembered
 * content page above. The first Show builds one banner for each entry of DataManager::noticeBases
 * and hands it a callback that leads to Push. Push swaps the banner list for a page, and Pop goes
 * back one level, so the back key and the exit button share one path. currentNoticeEventPanel
 * holds the level: null means that the banner list is showing.
 */
#include "screens/meta/events/NoticeEventPanel.h"

#include "core/app/ResourceManager.h"
#include "core/ui/UIOver.h"
#include "engine/scene/Binder.h"
#include "model/NoticeBase.h"
#include "player/DataManager.h"
#include "screens/meta/events/NoticeEventBannerItemList.h"
#include "screens/meta/events/NoticeEventContentPanel.h"

REGISTER_COMPONENT(NoticeEventPanel);

void NoticeEventPanel::Bind(Binder& bind) {
    bind.Field("eventBannerPanel", eventBannerPanel);
    bind.Field("scrollView", scrollView);
    bind.Field("eventContentPanels", eventContentPanels);
    bind.Handler("TouchedExit", &NoticeEventPanel::TouchedExit);
}

void NoticeEventPanel::OnCreated() {
    for (const auto& page : eventContentPanels) page->SetVisible(false);
}

void NoticeEventPanel::Show() {
    // In front of the other popups, as the button over the field opens it.
    node().SetParent(UIOver::Instance()->popupContainer);
    node().SetAsLastSibling();
    SetVisible(true);
    // The flag starts true and BuildBanners clears it, so later openings reuse the same banners
    // instead of adding a second set.
    if (IsInitialization) BuildBanners();
    eventBannerPanel->SetActive(currentNoticeEventPanel == nullptr);
    ResourceManager::PlayUISound("OpenPanel", 1);
}

void NoticeEventPanel::BuildBanners() {
    for (const auto& page : eventContentPanels) {
        if (NoticeBase::GetBase(page->code)) eventContentPanelDatas[page->code] = page;
    }
    // The inactive banners are only collected here and moved after the loop, which keeps both
    // groups in map order. With A, B and C where B is inactive, the siblings and eventList both
    // end as A, C, B.
    std::vector<Handle<NoticeEventBannerItemList>> inactive;
    for (const auto& [code, notice] : DataManager::noticeBases) {
        const auto banner = NoticeEventBannerItemList::Create(
            scrollView, WhileAlive([this](const Handle<NoticeEventContentPanel>& page) { Push(page); }));
        if (!banner->SetBanner(notice, ValueOr(eventContentPanelDatas, code))) inactive.push_back(banner);
        eventList.push_back(banner);
    }
    IsInitialization = false;
    // Those that can be opened come first.
    for (const auto& banner : inactive) {
        banner->node().SetAsLastSibling();
        std::erase(eventList, banner);
        eventList.push_back(banner);
    }
}

void NoticeEventPanel::Push(const Handle<NoticeEventContentPanel>& page) {
    eventBannerPanel->SetActive(false);
    currentNoticeEventPanel = page;
    page->SetVisible(true);
}

void NoticeEventPanel::Pop() {
    if (currentNoticeEventPanel) {
        // The exchange empties currentNoticeEventPanel before Hide runs, so the hub already counts
        // as having no open page during that call, and the next Pop closes the hub itself.
        NoticeEventContentPanel::Hide(std::exchange(currentNoticeEventPanel, nullptr));
        eventBannerPanel->SetActive(true);
    } else {
        SetVisible(false);
    }
}

bool NoticeEventPanel::OnPressedBackKey() {
    Pop();
    return true;
}

void NoticeEventPanel::OnRenewBannerAtive() {
    if (!IsInstanced() || !Instance()) return;
    for (const auto& banner : Instance()->eventList) banner->isAtiveBanner();
}
