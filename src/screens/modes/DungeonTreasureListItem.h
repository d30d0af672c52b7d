#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
inline namespace Datas {
class Dungeon;
class Stage;
}  // namespace Datas

/// A hidden dungeon that the expedition has found: its one reward, the materials that a win takes, and the entry.
class DungeonTreasureListItem : public Component {
public:
    static Handle<DungeonTreasureListItem> Create(std::shared_ptr<Dungeon> dungeon, const Handle<Node>& parent);

    void Bind(Binder& bind) override;

    void UpdateUI();
    void UpdateButton();
    void TouchedOpenButton();

    std::shared_ptr<Dungeon> dungeon;
    /// Built once for the row, so that what it holds stays the same while it is listed.
    std::shared_ptr<Stage> stage;

protected:
    void OnActivated() override;

private:
    void ShowReward();
    void ShowMaterials();
    /// The refusal of an entry, or empty when the dungeon can be entered.
    std::string Refusal() const;

    Handle<Text> title;
    Handle<Text> description;
    Handle<Image> iconImage;
    Handle<Image> iconFrame;
    Handle<Button> openButton;
    Handle<Text> openButtonText;
    std::vector<Handle<Image>> materialImages;
    std::vector<Handle<Text>> materialTexts;
};
