#pragma once

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "core/ui/FollowTransformUI.h"
#include "engine/assets/Sprite.h"
#include "engine/base/Color.h"

class DamageText;
class Image;
class Text;
inline namespace Datas {
class Buff;
class Creature;
}  // namespace Datas

/// The bars and buff icons over a unit, and the source of its floating numbers.
class CreatureUI : public FollowTransformUI {
public:
    static constexpr Color LeftSideColor = Color::FromBytes(52, 168, 83);
    static constexpr Color RightSideColor = Color::FromBytes(200, 15, 15);

    /// `size` is the unit's, in world units.
    static Handle<CreatureUI> Create(std::shared_ptr<Creature> creature, const Handle<Node>& targetTransform,
                                     Vec2 size);

    void Bind(Binder& bind) override;
    void Init(std::shared_ptr<Creature> shown);
    /// Asks for the icons to be rebuilt at the next fixed step.
    void UpdateUI() { needUpdateUI = true; }
    /// A floating text over the unit, for the caller to start.
    Handle<DamageText> CreateDamageText();
    /// A negative damage is a heal.
    void CreateDamageText(double damage, bool isCritical);
    void SetDeactive(bool removePooled);

private:
    void FixedUpdate() override;
    void Refresh();
    void ShowIcons();
    void ShowIcon(size_t slot, Sprite icon, std::string label);

    Handle<Node> bar;
    Handle<Image> hpImage;
    Handle<Image> armorImage;
    Handle<Image> shieldImage;
    Handle<Node> buff;
    std::vector<Handle<Image>> buffImages;
    std::vector<Handle<Text>> buffTexts;
    /// How far above its unit's feet the floating texts appear, in world units.
    float top = 0;
    double lastDamageTextTime = std::numeric_limits<double>::lowest();
    std::shared_ptr<Creature> creature;
    std::shared_ptr<const Buff> shieldBuff;
    std::shared_ptr<const Buff> armorBuff;
    bool needUpdateUI = false;
};
