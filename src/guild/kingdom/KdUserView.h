#pragma once

#include <memory>
#include <vector>

#include "engine/time/Task.h"
#include "guild/kingdom/KdObjectView.h"
#include "guild/kingdom/KdUser.h"

class Text;

/// The marker of all units on one cell: the guild's flag and mark, the unit's name or the number of units, and
/// for a single unit its fatigue, the progress of what it does and the way it walks. It blinks while a unit
/// there is under attack.
class KdUserView : public KdObjectView {
public:
    static constexpr Color kChaoticColor = Color::FromBytes(255, 0, 0);
    static constexpr Color kNameColor = Color::FromBytes(195, 168, 80);
    static constexpr Color kProgressColor = Color::FromBytes(0, 255, 0);
    static constexpr Color kAttackedColor = Color::FromBytes(240, 79, 79);
    static constexpr float kTiredFatigue = 70;

    std::vector<std::shared_ptr<KdUser>> users;

    /// The arrow's turn for a direction digit 1 to 8, anticlockwise, the arrow pointing up at 0.
    static float ArrowAngle(int direction);

    void Bind(Binder& bind) override;
    void Init(std::shared_ptr<KdObject> object) override;
    void Init(std::vector<std::shared_ptr<KdUser>> units);
    void UpdateUI() override;
    /// Has the glyphs made ahead of what the views of these units can show (see `GlyphForecast`).
    void ForeseeLabels(const std::vector<std::shared_ptr<KdUser>>& units) const;

private:
    Task RefreshProgress();
    Task BlinkWhileAttacked();

    Handle<Image> flagImage;
    Handle<Image> markImage;
    Handle<Text> nameText;
    Handle<Node> progressGroup;
    Handle<Image> workProgressImage;
    Handle<Image> workImage;
    Handle<Image> fatigueImage;
    Handle<Image> pathImage;
    Handle<Image> attackerImage;
    Handle<Text> workTimeText;
};
