#pragma once

#include "core/framework/SingleInstanceUI.h"

class MailListDetail;
class ScrollView;

/// The mailbox: the server's mails, newest list first, each opening a detail view that claims its reward.
class MailBoxPanel : public SingleInstanceUI<MailBoxPanel> {
public:
    void Bind(Binder& bind) override;
    void Show(const Handle<Node>& parent) override;

protected:
    void OnActivated() override;

private:
    void ShowMails(int errorCode);

    Handle<ScrollView> scrollRect;
    Handle<Node> mailList;
    /// Says that the list is empty rather than leaving the popup blank.
    Handle<Node> emptyNotice;
    Handle<MailListDetail> mailListDetail;
};
