#pragma once

#include <memory>
#include <vector>

#include "screens/meta/events/NoticeEventContentPanel.h"

class Button;
class Image;
class NoticeEventListItem;
class ScrollView;
class Text;
inline namespace Datas {
class RewardBase;
}

/// A mission of the new-user page: what to do, how far the player has got, and the slot of its reward.
class NoticeEventNewUserItemList : public Component {
public:
    std::shared_ptr<RewardBase> rewardBase;

    static Handle<NoticeEventNewUserItemList> Create(const Handle<Node>& parent);

    void Bind(Binder& bind) override;
    void SetUI(std::shared_ptr<RewardBase> row);
    void Hide();

private:
    Handle<Text> questText;
    Handle<Text> valueText;
    Handle<Image> barImg;
    Handle<Node> buttonParent;
    Handle<NoticeEventListItem> noticeEventListItem;
};

/// The new-user page: five day tabs of missions, each opening on its day, and the reward for clearing them all.
class NoticeEventNewUserPanel : public NoticeEventContentPanel {
public:
    void Bind(Binder& bind) override;
    void TouchedDaliyButton(int day);
    void UpdateUI();

protected:
    void OnActivated() override;
    void ShowContent() override;
    void HideContent() override;

private:
    void Init();
    void TouchedDayTab(int day);
    void TouchedSkinGetButton();

    std::vector<Handle<Button>> daliyButton;
    std::vector<Handle<Text>> dailyText;
    std::vector<Handle<Node>> frame;
    std::vector<Handle<Node>> aralm;
    Handle<Button> skinGetButton;
    Handle<ScrollView> scrollRect;
    Handle<Node> checkImg;
    Handle<Node> dim;
    Handle<Image> barImg;
    Handle<Text> questText;
    std::vector<Handle<NoticeEventNewUserItemList>> newUserItemLists;
    int currentDay = 0;
    bool init = false;
};
