#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

class Button;
class Image;
class NoticeEventContentPanel;
class Text;
inline namespace Datas {
class NoticeBase;
}

/// The banner of one event in the hub: its picture opens the event's page, a red dot shows a waiting reward, and a
/// cover dims it once the event is over.
class NoticeEventBannerItemList : public Component {
public:
    std::shared_ptr<NoticeBase> noticeBase;

    /// What the hub does with the page that the banner has opened.
    using Opened = std::function<void(const Handle<NoticeEventContentPanel>& page)>;

    static Handle<NoticeEventBannerItemList> Create(const Handle<Node>& parent, Opened openedAction);

    void Bind(Binder& bind) override;
    /// Answers whether the banner can be opened. `page` is null for an event that this game has no page for.
    bool SetBanner(std::shared_ptr<NoticeBase> notice, Handle<NoticeEventContentPanel> page);
    void UpdateUI();
    /// Dims the banner of an event that is over; answers whether it is still open.
    bool isAtiveBanner();

protected:
    void OnActivated() override;

private:
    void SetPeriodText();
    void TouchedOpenButton();

    Handle<Text> eventTimeText;
    Handle<Text> titleText;
    Handle<Button> openButton;
    Handle<Image> bannerImage;
    Handle<Node> dimObject;
    Handle<Node> alarmImg;
    Handle<NoticeEventContentPanel> page;
    Opened OpenedAction;
    bool isInit = false;
};
