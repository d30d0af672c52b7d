#pragma once

#include <memory>

#include "engine/scene/Component.h"

class CanvasGroup;
class Image;
class MailListDetail;
class Text;
inline namespace Datas {
class MailData;
}

/// One mail of the mailbox: its reward's icon, its title and date, faded once claimed. A tap opens it.
class MailListItem : public Component {
public:
    std::shared_ptr<MailData> mailData;

    static Handle<MailListItem> Create(const Handle<Node>& parent, std::shared_ptr<MailData> mail,
                                       Handle<MailListDetail> detail);

    void Bind(Binder& bind) override;
    void UpdateUI();

protected:
    void OnActivated() override;

private:
    void TouchedMail();

    Handle<Image> iconImage;
    Handle<Node> checkImage;
    Handle<CanvasGroup> fadingGroup;
    Handle<Text> titleText;
    Handle<Text> dateText;
    Handle<MailListDetail> mailListDetail;
};
