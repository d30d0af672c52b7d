/*
 * Draws one row of the mail list and passes its record to the shared detail view on a tap. Create
 * attaches the record and the detail view before showing the row. From then on the row redraws
 * itself on the player's mail event, so a claim made in the detail view can fade it without
 * rebuilding the list.
 */
#include "screens/meta/mail/MailListItem.h"

#include "core/framework/DateTimeExtension.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Treasure.h"
#include "player/Player.h"
#include "player/records/MailData.h"
#include "screens/meta/mail/MailListDetail.h"

REGISTER_COMPONENT(MailListItem);

namespace {

constexpr float kClaimedAlpha = 0.5f;

}  // namespace

Handle<MailListItem> MailListItem::Create(const Handle<Node>& parent, std::shared_ptr<MailData> mail,
                                          Handle<MailListDetail> detail) {
    const auto item = Instantiate<MailListItem>("Prefabs/UI/MailListItem", parent, false);
    // The id is read here because the next line moves the pointer away and leaves `mail` null.
    item->node().name = "Mail" + std::to_string(mail->id);
    item->mailData = std::move(mail);
    item->mailListDetail = std::move(detail);
    // Shown last: OnActivated calls UpdateUI, which dereferences mailData without a check.
    item->SetVisible(true);
    return item;
}

void MailListItem::Bind(Binder& bind) {
    bind.Field("iconImage", iconImage);
    bind.Field("checkImage", checkImage);
    bind.Field("fadingGroup", fadingGroup);
    bind.Field("titleText", titleText);
    bind.Field("dateText", dateText);
    bind.Handler("TouchedMail", &MailListItem::TouchedMail);
}

void MailListItem::OnActivated() {
    Listen(Player::UpdatedMailEvent, &MailListItem::UpdateUI);
    UpdateUI();
}

void MailListItem::UpdateUI() {
    const MailData& mail = *mailData;
    // A mail without a reward shows no icon.
    const auto prize = mail.treasure();
    iconImage->SetSprite(prize ? prize->GetIconSprite() : Sprite{});
    checkImage->SetActive(mail.IsReward());
    titleText->SetText(Localization::Format(mail.title));
    // The creation time is converted to the player's local time first, and the pattern omits the
    // year, as in "3/7 09:05".
    dateText->SetText(FormatDate(Player::main().ToLocal(mail.createdTime), "M/d HH:mm"));
    fadingGroup->alpha = mail.IsReward() ? kClaimedAlpha : 1;
}

void MailListItem::TouchedMail() {
    if (mailListDetail) mailListDetail->Show(mailData);
}
