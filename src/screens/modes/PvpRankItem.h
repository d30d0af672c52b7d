#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Component.h"

class Image;
class Text;
inline namespace Datas {
class Rank;
}

/// One row of a ranking list: badge, position, name, streak or floor, record and points.
class PvpRankItem : public Component {
public:
    using Action = std::function<void()>;

    static Handle<PvpRankItem> Create(const Handle<Node>& parent, const Rank& rank, Action touched);
    void Bind(Binder& bind) override;

private:
    void UpdateUI(const Rank& rank);
    void TouchedDetailButton();

    Handle<Image> backgroundImage;
    Handle<Image> icon;
    Handle<Text> rankText;
    Handle<Text> guildNameText;
    Handle<Text> nameText;
    Handle<Text> winStreak;
    Handle<Text> winLoseText;
    Handle<Text> pointText;
    Action TouchedAction;
};
