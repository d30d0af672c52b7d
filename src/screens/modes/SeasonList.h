#pragma once

#include <string_view>
#include <vector>

#include "core/framework/IPressedBackKey.h"
#include "core/framework/PoolingSystem.h"
#include "core/framework/SceneSingleton.h"
#include "core/ui/UIOver.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/Binder.h"
#include "engine/ui/ScrollView.h"
#include "player/records/RankInfo.h"

class Text;

/// What the lists of a season share, the ranking and the rewards alike: a row of type buttons, each named after its
/// type and showing its child "Active" when chosen, which is hidden for a type that has none; a list of pooled rows
/// that follows the chosen type; a title; and a place in front of the popups, which is where the arena's pages send
/// it.
template <class T>
class SeasonList : public SceneSingleton<T>, public IPressedBackKey {
public:
    bool OnPressedBackKey() override {
        Hide();
        return true;
    }

    void Hide() { this->SetVisible(false); }

    void SelectTypeButton(RankInfo::Type type) {
        rankType = type;
        bool isOffered = false;
        for (const auto& button : typeButtons) {
            const bool isChosen = button->name == EnumName(type);
            isOffered = isOffered || isChosen;
            if (const auto active = button->Find("Active")) active->SetActive(isChosen);
        }
        // A season of a type without a button, such as the kingdom's, is shown alone: the buttons would lead away
        // from it to the leagues.
        if (!typeButtons.empty()) typeButtons.front()->Parent()->SetActive(isOffered);
        UpdateUI();
    }

protected:
    void BindList(Binder& bind) {
        bind.Field("typeButtons", typeButtons);
        bind.Field("scrollRect", scrollRect);
        bind.Field("title", title);
        bind.Handler("TouchedTypeButton", &SeasonList::TouchedTypeButton);
        bind.Handler("Hide", &SeasonList::Hide);
    }

    void OnCreated() override {
        // The template shows a row for its designer.
        scrollRect->Content().node().DestroyChildren();
    }

    void OnDeactivated() override { ClearContents(); }

    void ShowInFront(RankInfo::Type type) {
        this->node().SetParent(UIOver::Instance()->popupContainer);
        this->node().SetAsLastSibling();
        this->SetVisible(true);
        SelectTypeButton(type);
    }

    /// Shows the chosen type's list, from what was downloaded while it is fresh, else from the server.
    virtual void UpdateUI() = 0;
    virtual void ClearContents() = 0;

    template <class Row>
    static void ReturnRows(std::vector<Handle<Row>>& rows) {
        for (const auto& row : rows) {
            if (row) PoolingSystem::DestroyAPS(row->node());
        }
        rows.clear();
    }

    std::vector<Handle<Node>> typeButtons;
    Handle<ScrollView> scrollRect;
    Handle<Text> title;
    RankInfo::Type rankType = RankInfo::Type::Unknown;

private:
    void TouchedTypeButton(std::string_view type) {
        if (const auto value = ParseExactEnum<RankInfo::Type>(type)) SelectTypeButton(*value);
    }
};
