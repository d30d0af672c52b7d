#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "guild/records/Guild.h"

class Button;
class InputField;
class ScrollView;

/// The search for a guild to join, by name or among the recommended ones, page by page. It keeps its last page.
class SearchGuildPanel : public Component {
public:
    void Bind(Binder& bind) override;

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    void TouchedRecommendButton();
    void TouchedSearchButton();
    void TouchedNextButton();
    void RequestList();
    void InitList(bool isNextPage);

    Handle<Button> recommendButton;
    Handle<Button> searchButton;
    Handle<Button> nextButton;
    Handle<InputField> searchInputField;
    Handle<ScrollView> scrollRect;
    Handle<Node> noItemPanel;
    std::vector<std::shared_ptr<Guild>> guilds;
    int currentSearchPage = 0;
};
