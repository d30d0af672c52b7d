#pragma once

#include <map>
#include <vector>

#include "screens/meta/events/NoticeEventContentPanel.h"

class Image;
class NoticeEventKingdomBuyButton;
class NoticeEventListItem;
class Text;

/// A level of the kingdom support pass, covered until the player's level reaches it.
class NoticeEventKingdomItemList : public Component {
public:
    int lv = 0;

    static Handle<NoticeEventKingdomItemList> Create(const Handle<Node>& parent);

    void Bind(Binder& bind) override;
    void SetUI(int lvIdx);
    void UpdateUI();

protected:
    void OnActivated() override;

private:
    Handle<Text> lvText;
    Handle<Node> dim;
};

/// The page of the kingdom support pass: the levels that kingdom quests buy, and a reward on each of three tracks for
/// every level. The first track is free; the second is bought with diamonds and the third from the store.
class NoticeEventKingdomSupportPanel : public NoticeEventContentPanel {
public:
    void Bind(Binder& bind) override;
    void UpdateUI();
    void TouchedHelp();

protected:
    void OnActivated() override;
    void ShowContent() override;
    void HideContent() override;

private:
    void Init();
    void ConfirmRank3();

    Handle<Image> bar;
    std::vector<Handle<NoticeEventKingdomItemList>> eventKingdomItemList;
    Handle<NoticeEventKingdomBuyButton> diaButton;
    Handle<NoticeEventKingdomBuyButton> inAppButton;
    Handle<Text> currentLvText;
    Handle<Text> nextLvText;
    Handle<Text> experienceText;
    std::vector<Handle<Text>> titleTexts;
    std::vector<Handle<Node>> eventParents;
    std::vector<Handle<Node>> trackCovers;
    Handle<Node> lvParent;
    Handle<Node> helpButton;
    std::map<int, std::vector<Handle<NoticeEventListItem>>> eventItemLists;
    bool isInit = false;
};
