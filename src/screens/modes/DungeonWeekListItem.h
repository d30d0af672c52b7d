#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "player/Calendar.h"

class BuyButton;
class Button;
class Image;
class Text;
inline namespace Datas {
class Stage;
class UpgradeBase;
}  // namespace Datas

/// One weekday's dungeon in its five difficulties: free once a day, then paid at a price that grows with the day's
/// clears, and dearer on a day other than today.
class DungeonWeekListItem : public Component {
public:
    using Stages = std::vector<std::shared_ptr<Stage>>;

    static Handle<DungeonWeekListItem> Create(Stages stages, DayOfWeek dayOfWeek,
                                              std::function<void()> touchedChangeButtonAction,
                                              const Handle<Node>& parent);

    void Bind(Binder& bind) override;

    void ShowEnterButtons(bool show);
    void UpdateUI();
    void UpdateButtons();
    void EnterDungeon(int difficult);
    void TouchedSelectButton();
    void TouchedCloseButton() { ShowEnterButtons(false); }

    /// The price of another entry of that grade, on the given weekday, after so many clears today.
    static std::shared_ptr<UpgradeBase> EntryPrice(int grade, DayOfWeek dayOfWeek, int clearsToday);

protected:
    void OnCreated() override;
    void OnActivated() override;

private:
    bool IsSelectedDay() const;
    std::string EnterCaption(const Stage& stage) const;
    void UpdateEnterButton(int difficult);
    void AskPaidEntry(int difficult);
    void TouchedFreeButton(int difficult) { EnterDungeon(difficult); }

    Handle<Text> dayOfWeekText;
    Handle<Text> title;
    Handle<Text> description;
    Handle<Image> iconImage;
    Handle<Image> iconFrame;
    Handle<Node> selectedImage;
    Handle<Node> enterButtons;
    Handle<Node> selectButton;
    Handle<Button> changeButton;
    Handle<Node> closeButton;
    std::vector<Handle<BuyButton>> paidEnterButtons;
    std::vector<Handle<Node>> freeEnterButtons;
    std::vector<Handle<Text>> freeEnterTexts;
    std::map<DayOfWeek, std::string> weekDayNames;

    Stages stages;
    DayOfWeek dayOfWeek = DayOfWeek::Monday;
    std::function<void()> touchedChangeButtonAction;
};
