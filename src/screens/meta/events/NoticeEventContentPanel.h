#pragma once

#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Image;
inline namespace Datas {
class NoticeBase;
}

/// The base of the events' pages in the hub. The scene gives each page the notice code that it serves.
class NoticeEventContentPanel : public Component {
public:
    std::shared_ptr<NoticeBase> noticeBase;
    std::string code;

    void Bind(Binder& bind) override;

    /// Fills the page for the notice, with the banner's picture on top.
    static Handle<NoticeEventContentPanel> Show(std::shared_ptr<NoticeBase> notice,
                                                const Handle<NoticeEventContentPanel>& page, Sprite sprite);
    /// Lets the page put its rows away, then closes it.
    static void Hide(const Handle<NoticeEventContentPanel>& page);

protected:
    /// Builds or refreshes the page's rows.
    virtual void ShowContent() {}
    virtual void HideContent() {}

    Handle<Node> itemParent;

private:
    Handle<Image> bannerImage;
};
