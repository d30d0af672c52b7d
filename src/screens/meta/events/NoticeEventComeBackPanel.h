#pragma once

#include <map>
#include <vector>

#include "screens/meta/events/NoticeEventContentPanel.h"

class NoticeEventListItem;
class Text;

/// A day of the comeback page: its label, lit on the player's day back, and the slots of its rewards.
class NoticeEventComeBackItemList : public Component {
public:
    Handle<Node> content;
    int day = 0;

    static Handle<NoticeEventComeBackItemList> Create(const Handle<Node>& parent, int day);

    void Bind(Binder& bind) override;
    void UpdateUI();

protected:
    void OnActivated() override;

private:
    Handle<Text> dayText;
    Handle<Node> frame;
};

/// The comeback page: a row of rewards for each day back, from the first day.
class NoticeEventComeBackPanel : public NoticeEventContentPanel {
protected:
    void ShowContent() override;
    void HideContent() override;

private:
    std::vector<Handle<NoticeEventComeBackItemList>> comeBackItemList;
    std::map<int, std::vector<Handle<NoticeEventListItem>>> eventListItems;
};
