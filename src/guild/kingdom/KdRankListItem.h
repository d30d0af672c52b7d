#pragma once

#include <memory>

#include "engine/scene/Component.h"

class GuildMark;
class Text;
inline namespace Datas {
class Guild;
}  // namespace Datas

/// One guild of the kingdom's ranking: its mark, place, name, level and artifacts, marked when it is the player's.
class KdRankListItem : public Component {
public:
    static Handle<KdRankListItem> Create(const Handle<Node>& parent, std::shared_ptr<Guild> guild, int rank);
    void Bind(Binder& bind) override;

    void Init(std::shared_ptr<Guild> shown, int rank);
    void UpdateUI(int rank);

private:
    std::shared_ptr<Guild> guild;
    Handle<GuildMark> guildMark;
    Handle<Text> rankText;
    Handle<Text> nameText;
    Handle<Text> subText;
    Handle<Text> artifactText;
    Handle<Node> myGuildImage;
};
