/*
 * Opens and closes an event's page around two hooks, ShowContent and HideContent, which the
 * derived pages fill in.
 */
#include "screens/meta/events/NoticeEventContentPanel.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"

REGISTER_COMPONENT(NoticeEventContentPanel);

void NoticeEventContentPanel::Bind(Binder& bind) {
    bind.Value("code", code);
    // Optional because a page such as the weekday buff's writes to its own labels and places no
    // rows.
    bind.OptionalField("itemParent", itemParent);
    bind.Field("bannerImage", bannerImage);
}

Handle<NoticeEventContentPanel> NoticeEventContentPanel::Show(std::shared_ptr<NoticeBase> notice,
                                                              const Handle<NoticeEventContentPanel>& page,
                                                              Sprite sprite) {
    // Set before ShowContent, so that a page can read its notice while it builds.
    page->noticeBase = std::move(notice);
    page->SetVisible(true);
    page->ShowContent();
    page->bannerImage->SetSprite(sprite);
    return page;
}

void NoticeEventContentPanel::Hide(const Handle<NoticeEventContentPanel>& page) {
    page->HideContent();
    page->SetVisible(false);
}
