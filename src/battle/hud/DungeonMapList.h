#pragma once

#include <utility>
#include <vector>

#include "engine/scene/Component.h"

class DungeonMapItem;
class ScrollView;
class Text;

/// The route map: a line down through the boss stages with the party's place on it, and the way back to town.
class DungeonMapList : public Component {
public:
    static constexpr float PixelPerStage = 1;
    static constexpr float ItemDistanceMinimum = 100;
    /// The diameter of a marker's circle.
    static constexpr float PixelCircle = 50;

    void Bind(Binder& bind) override;

    void UpdateUI();
    /// A stage's place on the route: 0 at the start, negative below it.
    float GetYPosition(int stage) const;

protected:
    void OnActivated() override;

private:
    void ShowScore();
    void UpdateHeroPosition();
    void ScrollToHero();
    void TouchedReturnButton();

    Handle<ScrollView> scrollView;
    Handle<Box> routeLine;
    Handle<Box> heroMarker;
    Handle<Node> markerParent;
    Handle<Text> returnScoreText;
    std::vector<Handle<DungeonMapItem>> dungeonMapItems;
    /// The level and place of every boss stage, by rising level.
    std::vector<std::pair<int, float>> positionYList;
};
