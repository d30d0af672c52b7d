#pragma once

#include <span>

#include "engine/scene/Component.h"

class ScrollView;

/// A list of quest rows, made once in the order of its table, and scrolled to the top whenever it comes to the front.
class QuestRowList : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    explicit QuestRowList(std::span<const char* const> codes) : codes(codes) {}
    void OnCreated() override;
    void OnActivated() override;

private:
    std::span<const char* const> codes;
    Handle<ScrollView> scrollRect;
    Handle<Node> content;
};

/// The daily quests.
class QuestDayList : public QuestRowList {
public:
    QuestDayList();
};

/// The weekly quests.
class QuestWeekList : public QuestRowList {
public:
    QuestWeekList();
};
