/*
 * Shows one mail at a time in a view that is reused for every row of the list. Show stores the
 * record and draws it, UpdateUI redraws it whenever the player's mail event fires, and the reward
 * button claims through the record itself and then closes the view. The record's own IsReward
 * decides whether the button, its label and the fading show the claimed state.
 */
#include "screens/meta/mail/MailListDetail.h"

#include "core/app/GameManager.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "model/Treasure.h"
#include "platform/Platform.h"
#include "player/Player.h"
#include "player/records/MailData.h"

REGISTER_COMPONENT(MailListDetail);

namespace {

constexpr float kClaimedAlpha = 0.5f;

}  // namespace

void MailListDetail::Bind(Binder& bind) {
    bind.Field("descriptionText", descriptionText);
    bind.Field("rewardGroup", rewardGroup);
    bind.Field("rewardIcon", rewardIcon);
    bind.Field("rewardText", rewardText);
    bind.Field("rewardButton", rewardButton);
    bind.Field("rewardButtonText", rewardButtonText);
    bind.Field("linkButton", linkButton);
    bind.Field("scrollRect", scrollRect);
    bind.Handler("TouchedRewardButton", &MailListDetail::TouchedRewardButton);
    bind.Handler("TouchedLinkButton", &MailListDetail::TouchedLinkButton);
    bind.Handler("TouchedClose", &MailListDetail::TouchedClose);
}

void MailListDetail::OnActivated() {
    Listen(Player::UpdatedMailEvent, &MailListDetail::UpdateUI);
}

// The record is stored before the view becomes visible, so a mail event that arrives from then on
// finds the new mail. UpdateUI is called explicitly because OnActivated only subscribes.
void MailListDetail::Show(std::shared_ptr<MailData> mail) {
    mailData = std::move(mail);
    SetVisible(true);
    node().SetAsLastSibling();
    UpdateUI();
}

void MailListDetail::UpdateUI() {
    // The event listener can call this before a mail has been shown.
    if (!mailData) return;
    const MailData& mail = *mailData;
    // A mail without a description shows its title as the body text.
    descriptionText->SetText(Localization::Format(mail.description.empty() ? mail.title : mail.description));
    scrollRect->ScrollToTop();
    // A mail without a reward shows neither icon nor title, and its button still claims it.
    const auto prize = mail.treasure();
    // The empty sprite and text are set on purpose, since the view would otherwise keep the reward
    // of the mail shown before.
    rewardIcon->SetSprite(prize ? prize->GetIconSprite() : Sprite{});
    rewardText->SetText(prize ? prize->GetColorTitle() : "");
    const bool isClaimed = mail.IsReward();
    rewardButton->SetInteractable(!isClaimed);
    rewardButtonText->SetText(Localization::Format(isClaimed ? "수령완료" : "받기"));
    linkButton->SetVisible(!mail.link.empty());
    rewardGroup->alpha = isClaimed ? kClaimedAlpha : 1;
}

void MailListDetail::TouchedRewardButton() {
    // The claimed state is checked again at the tap, so a mail already claimed is not claimed
    // twice even if the button has not been redrawn yet.
    if (!mailData || mailData->IsReward()) return;
    // The record may be replaced by a download while a box is opened, so keep it.
    const auto mail = mailData;
    mail->ReceiveReward();
    SetVisible(false);
}

void MailListDetail::TouchedLinkButton() {
    if (!mailData) return;
    GameManager::LogEvent("MailLink", mailData->link);
    // Only web pages, handed to the browser as they are.
    Platform::Get().links.OpenWebPage(mailData->link);
}

void MailListDetail::TouchedClose() {
    SetVisible(false);
}
