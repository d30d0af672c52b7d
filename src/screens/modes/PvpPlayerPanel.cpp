#include "screens/modes/PvpPlayerPanel.h"

#include <cmath>

#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/CurrencyConverter.h"
#include "core/framework/TextFormat.h"
#include "core/net/TextMap.h"
#include "core/ui/GuildMark.h"
#include "core/ui/Localization.h"
#include "engine/assets/Theme.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/CreatureBase.h"
#include "player/DataManager.h"
#include "player/records/Rank.h"
#include "screens/heroes/heroes/SimpleHeroItem.h"

REGISTER_COMPONENT(PvpPlayerPanel);

namespace {

using Type = RankInfo::Type;

std::string Short(double value) {
    return CurrencyConverter::ToExtensionCurrencyString(value);
}

std::string Lines(std::initializer_list<std::string> lines) {
    std::string joined;
    for (const std::string& line : lines) joined += (&line == lines.begin() ? "" : "\n") + line;
    return joined;
}

std::string BannedHeroesOn(const Rank& rank) {
    const auto season = ValueOr(DataManager::Instance()->rankInfos, rank.type);
    std::string names;
    if (season) {
        for (const Creature::HeroCode hero : season->GetSkyBannedHeroes(rank.floor)) {
            const auto base = CreatureBase::GetBase(EnumName(hero));
            if (!base) continue;
            names += (names.empty() ? "" : ", ") + base->name;
        }
    }
    return names.empty() ? Localization::Format("없음") : names;
}

std::string TowerRecord(const Rank& rank) {
    return Lines({Localization::Format("점수 : {0}점", rank.point), Localization::Format("현재 층 : {0}층", rank.floor),
                  Localization::Format("전투 : {0}", Short(rank.offensivePoint)),
                  Localization::Format("생존 : {0}", Short(rank.defencePoint))}) +
           "\n<color=#DD3322>" + Localization::Format("[{0}층 입장 제한]", rank.floor) + "\n" + BannedHeroesOn(rank) +
           "</color>";
}

std::string BattleRecord(const Rank& rank) {
    return Lines({Localization::Format("전적 : {0}승 {1}패", rank.win, rank.lose),
                  Localization::Format("승률 : {0}%", rank.GetPvpWinPercent()),
                  Localization::Format("연승 : {0}", rank.winStreak)});
}

std::string KingdomRecord(const Rank& rank) {
    const float bonus = rank.battleBonus();
    const auto coloured = [bonus](const std::string& line) {
        if (bonus == 0) return line;
        return ColorExtension::ConvertColorText(line, Theme::ColorOf(bonus > 0 ? "gain" : "danger"));
    };
    return "\n" + BattleRecord(rank) + "\n" +
           Lines({coloured(Localization::Format("전투 : {0}", Short(rank.offensivePoint))),
                  coloured(Localization::Format("생존 : {0}", Short(rank.defencePoint))),
                  coloured(Localization::Format("보너스 : {0}%", static_cast<int>(std::floor(bonus * 100))))});
}

std::string LeagueRecord(const Rank& rank) {
    return Localization::Format("대전점수 : {0}점", rank.point) + "\n" + BattleRecord(rank) + "\n" +
           Lines({Localization::Format("전투 : {0}", Short(rank.offensivePoint)),
                  Localization::Format("생존 : {0}", Short(rank.defencePoint))});
}

}  // namespace

void PvpPlayerPanel::Bind(Binder& bind) {
    bind.Field("rankBadge", rankBadge);
    bind.OptionalField("guildMark", guildMark);
    bind.Field("guildNameText", guildNameText);
    bind.Field("userNameText", userNameText);
    bind.Field("rankText", rankText);
    bind.Field("previousRanksText", previousRanksText);
    bind.Field("previousRankBadgeImages", previousRankBadgeImages);
    bind.Field("descriptionText", descriptionText);
    bind.Field("heroItems", heroItems);
}

void PvpPlayerPanel::UpdateUI(const Rank& rank, bool showRate) {
    ShowName(rank);
    const bool isKingdom = rank.type == Type::Kingdom;
    if (guildMark) {
        guildMark->SetVisible(isKingdom);
        if (isKingdom) guildMark->UpdateUI("", rank.guildCode, rank.guildLevel);
    }
    rankBadge->SetVisible(!isKingdom);
    rankText->SetVisible(!isKingdom);
    previousRanksText->SetVisible(!isKingdom);
    if (!isKingdom) {
        ShowRank(rank, showRate);
        ShowPreviousRanks(rank);
    } else {
        for (const auto& badge : previousRankBadgeImages) badge->SetVisible(false);
    }
    descriptionText->SetText(rank.type == Type::Sky ? TowerRecord(rank)
                             : isKingdom            ? KingdomRecord(rank)
                                                    : LeagueRecord(rank));
    ShowParty(rank);
}

void PvpPlayerPanel::ShowName(const Rank& rank) {
    guildNameText->SetVisible(!rank.guildName.empty());
    guildNameText->SetText(rank.guildName);
    userNameText->SetText(rank.userName);
}

void PvpPlayerPanel::ShowRank(const Rank& rank, bool showRate) {
    if (rank.battle == 0) {
        rankBadge->SetSprite(ResourceManager::GetRankBadge(0));
        rankText->SetText(Localization::Format("전적 없음"));
        return;
    }
    rankBadge->SetSprite(ResourceManager::GetRankBadge(rank.rank));
    std::string line = Localization::Format("현재순위 {0}위", rank.rank);
    if (rank.rankRate != 0 && showRate) {
        line += FormatText("({0}%)", static_cast<int>(std::ceil(rank.rankRate * 100)));
    }
    rankText->SetText(line);
}

void PvpPlayerPanel::ShowPreviousRanks(const Rank& rank) {
    const auto& ranks = rank.previousRankList;
    std::string caption = Localization::Format("시즌뱃지 : ");
    if (ranks.empty()) caption += Localization::Format("기록 없음");
    previousRanksText->SetText(caption);
    for (size_t index = 0; index < previousRankBadgeImages.size(); ++index) {
        const bool isShown = index < ranks.size();
        previousRankBadgeImages[index]->SetVisible(isShown);
        if (isShown) previousRankBadgeImages[index]->SetSprite(ResourceManager::GetRankBadge(ranks[index]));
    }
}

void PvpPlayerPanel::ShowParty(const Rank& rank) {
    for (size_t index = 0; index < heroItems.size(); ++index) {
        const bool isShown = index < rank.heroList.size();
        heroItems[index]->SetVisible(isShown);
        if (isShown) heroItems[index]->Init(rank.heroList[index]);
    }
}
