#pragma once

#include <vector>

#include "engine/scene/Component.h"

class GuildMark;
class Image;
class SimpleHeroItem;
class Text;
inline namespace Datas {
class Rank;
}

/// The record card of one ranking entry: name, rank, the badges of earlier seasons (or, for the kingdom, the guild's
/// mark), the record of its kind (league, sky tower or kingdom) and the party. Names are players' own texts and are
/// shown as they are.
class PvpPlayerPanel : public Component {
public:
    void Bind(Binder& bind) override;

    /// `showRate` adds the top percentage to the rank line.
    void UpdateUI(const Rank& rank, bool showRate);

private:
    void ShowName(const Rank& rank);
    void ShowRank(const Rank& rank, bool showRate);
    void ShowPreviousRanks(const Rank& rank);
    void ShowParty(const Rank& rank);

    Handle<Image> rankBadge;
    Handle<GuildMark> guildMark;
    Handle<Text> guildNameText;
    Handle<Text> userNameText;
    Handle<Text> rankText;
    Handle<Text> previousRanksText;
    std::vector<Handle<Image>> previousRankBadgeImages;
    Handle<Text> descriptionText;
    std::vector<Handle<SimpleHeroItem>> heroItems;
};
