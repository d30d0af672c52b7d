/*
 * Fills the mailbox each time it is activated: it clears the old rows, asks DataManager for the
 * mails behind a loading overlay, and builds one row per mail when the answer comes. All rows
 * share the one detail view that this panel owns, and a tapped row opens its mail there.
 */
#include "screens/meta/mail/MailBoxPanel.h"

#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/ui/LoadingPanel.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "player/DataManager.h"
#include "screens/meta/mail/MailListDetail.h"
#include "screens/meta/mail/MailListItem.h"

REGISTER_COMPONENT(MailBoxPanel);

namespace {

/// A list younger than this is not downloaded again.
constexpr int kUpdateIntervalMinutes = 5;

}  // namespace

void MailBoxPanel::Bind(Binder& bind) {
    bind.Field("scrollRect", scrollRect);
    bind.Field("mailList", mailList);
    bind.Field("emptyNotice", emptyNotice);
    bind.Field("mailListDetail", mailListDetail);
    bind.Handler("Hide", &MailBoxPanel::Hide);
}

void MailBoxPanel::Show(const Handle<Node>& parent) {
    SingleInstanceUI::Show(parent);
    ResourceManager::PlayUISound("OpenPanel");
    GameManager::LogEvent("MailBox", "Show");
}

void MailBoxPanel::OnActivated() {
    mailList->DestroyChildren();
    emptyNotice->SetActive(false);
    mailListDetail->SetVisible(false);
    scrollRect->ScrollToTop();
    // Without a login nothing is requested, and the popup keeps the cleared list with the empty
    // notice hidden.
    if (!AccountManager::Instance()->isLogin) return;
    LoadingPanel::Instance()->StartProcess();
    // The overlay ends however the download ends, also when the mailbox has been closed meanwhile.
    const auto show = WhileAlive([this](int errorCode) { ShowMails(errorCode); });
    DataManager::Instance()->UpdateMailDatas(kUpdateIntervalMinutes, [show](int errorCode) {
        LoadingPanel::Instance()->EndProcess();
        show(errorCode);
    });
}

void MailBoxPanel::ShowMails(int errorCode) {
    if (errorCode != 0) QZMsgBox::Show(Localization::Format("서버에 접속할 수 없습니다. 네트웍 연결을 확인해 주세요."));
    // Cleared again although OnActivated did so, because two activations can each have an answer
    // pending; the later answer then replaces the rows of the earlier one instead of doubling
    // them.
    mailList->DestroyChildren();
    // An error does not end the method: after the message, whatever mails DataManager holds are
    // still listed.
    const auto& mails = DataManager::Instance()->mailDatas;
    for (const auto& mail : mails) MailListItem::Create(mailList, mail, mailListDetail);
    emptyNotice->SetActive(mails.empty());
}
