#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Image;
class Text;
inline namespace Datas {
class WorldBossRank;
}

/// One fighter of a world boss gate: place, name, entries, kills and points; recent kills stand out.
class WorldBossRankItem : public Component {
public:
    static Handle<WorldBossRankItem> Create(const Handle<Node>& parent, const std::shared_ptr<WorldBossRank>& rank,
                                            int index);

    void Bind(Binder& bind) override;

private:
    void Fill(const WorldBossRank& rank, int index);

    Handle<Image> backgroundImage;
    Handle<Text> rankText;
    Handle<Text> nameText;
    Handle<Text> killRateText;
    Handle<Text> challengeText;
    Handle<Text> pointText;
};
