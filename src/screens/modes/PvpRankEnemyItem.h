#pragma once

#include <functional>

#include "engine/scene/Component.h"

class Image;
class Text;
inline namespace Datas {
class Rank;
}

/// One offered opponent of the arena: badge, rank, name and points, with a look at the card and the attack.
class PvpRankEnemyItem : public Component {
public:
    using Action = std::function<void()>;

    void Bind(Binder& bind) override;
    void UpdateUI(const Rank& rank, Action detail, Action attack);

private:
    void TouchedDetailButton();
    void TouchedAttackButton();

    Handle<Image> icon;
    Handle<Text> rankText;
    Handle<Text> guildNameText;
    Handle<Text> nameText;
    Handle<Text> offensiveText;
    Handle<Text> defenceText;
    Action TouchedDetailAction;
    Action TouchedAttackAction;
};
