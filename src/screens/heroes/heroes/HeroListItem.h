#pragma once

#include <memory>
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Button;
class BuyButton;
class CreatureIcon;
class EquipIcon;
class Image;
class Text;
inline namespace Datas {
class Creature;
class Rank;
class RankInfo;
}  // namespace Datas

/// One hero in a list, with the controls of that list. The party picker's are in HeroListItemSelection.cpp.
class HeroListItem : public Component {
public:
    enum class ListType { LevelUp, Store, Equip, Selection };

    std::shared_ptr<Creature> creature;

    // Both give an inactive row.
    static Handle<HeroListItem> Create();
    static Handle<HeroListItem> PopItemInPool();
    void PushItemInPool();

    void Bind(Binder& bind) override;
    /// Shows the row as the last child of `parent`. `rank` is the entry that a `Selection` row edits.
    void SetHero(std::shared_ptr<Creature> hero, const Handle<Node>& parent, ListType type,
                 std::shared_ptr<Rank> rank = nullptr);
    void UpdateUI();

protected:
    void OnActivated() override;

private:
    void Init();
    void TintBackground(Color tint);
    void UpdateScores();
    void UpdateSubInfo();
    void TouchedEvent();

    void UpdateStatButtons();
    void UpdateLvUpPrice();
    void UpdateLevelUpButtons();
    void OnTouchedAtkStatButton();
    void OnTouchedVitStatButton();

    void AskToHire();
    void UpdateEquipIcons();

    void UpdateSelection();
    void ShowSelectionCaption(const std::string& caption, bool isSelectable);
    void TouchedSelectionButton();
    void LeaveEntry();
    void JoinEntry();
    const RankInfo& season() const;

    ListType listType = ListType::LevelUp;
    std::shared_ptr<Rank> selectionRank;
    bool isInit = false;
    double currentAtkLvUpPrice = 1;
    double currentVitLvUpPrice = 1;
    int currentLevelUpGap = 1;

    Handle<Image> backgroundImage;
    Handle<CreatureIcon> creatureIcon;
    Handle<Text> title;
    Handle<Text> subInfo;
    Handle<Text> offensiveText;
    Handle<Text> defenceText;
    Handle<Text> exploreText;
    /// Holds both stat buttons.
    Handle<Node> levelUpButton;
    Handle<Text> levelUpAtkPrice;
    Handle<Text> levelUpVitPrice;
    Handle<Text> atkStat;
    Handle<Text> vitStat;
    Handle<Image> levelUpAtkDim;
    Handle<Image> levelUpVitDim;
    Handle<BuyButton> buyButton;
    Handle<Node> equipGroup;
    Handle<EquipIcon> wpnEquipIcon;
    Handle<EquipIcon> armEquipIcon;
    Handle<EquipIcon> accEquipIcon;
    Handle<Button> selectionButton;
    Handle<Text> selectionText;
    Handle<Button> detailButton;
};
