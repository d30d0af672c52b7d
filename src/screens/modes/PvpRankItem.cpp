#include "screens/modes/PvpRankItem.h"

#include "core/app/AccountManager.h"
#include "core/app/ResourceManager.h"
#include "core/framework/PoolingSystem.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/Localization.h"
#include "engine/assets/Theme.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/records/Account.h"
#include "player/records/Rank.h"

REGISTER_COMPONENT(PvpRankItem);

namespace {

/// A streak is news for an hour after the fight that made it.
constexpr auto kFreshStreak = std::chrono::minutes(60);
constexpr Color kFreshStreakColor{246 / 255.f, 155 / 255.f, 18 / 255.f, 1};
/// The player's own row, in the cyan of a selection, dark enough for the texts.
constexpr Color kOwnRowColor{0.1f, 0.38f, 0.45f, 1};
constexpr float kFreshStreakSize = 25;
constexpr float kStreakSize = 22;

}  // namespace

Handle<PvpRankItem> PvpRankItem::Create(const Handle<Node>& parent, const Rank& rank, Action touched) {
    const auto item = PoolingSystem::Instance()->InstantiateAPS<PvpRankItem>("PvpRankItem", false);
    item->UpdateUI(rank);
    item->TouchedAction = std::move(touched);
    item->node().SetParent(parent);
    item->node().SetActive(true);
    return item;
}

void PvpRankItem::Bind(Binder& bind) {
    bind.Field("backgroundImage", backgroundImage);
    bind.Field("icon", icon);
    bind.Field("rankText", rankText);
    bind.Field("guildNameText", guildNameText);
    bind.Field("nameText", nameText);
    bind.Field("winStreak", winStreak);
    bind.Field("winLoseText", winLoseText);
    bind.Field("pointText", pointText);
    bind.Handler("TouchedDetailButton", &PvpRankItem::TouchedDetailButton);
}

void PvpRankItem::UpdateUI(const Rank& rank) {
    icon->SetSprite(ResourceManager::GetRankBadge(rank.rank));
    rankText->SetText(std::to_string(rank.rank));
    guildNameText->SetVisible(!rank.guildName.empty());
    guildNameText->SetText(rank.guildName);
    nameText->SetText(rank.userName);
    pointText->SetText(Localization::Format("{0}점", rank.point));
    if (rank.type == RankInfo::Type::Sky) {
        winStreak->SetText(Localization::Format("{0}층", rank.floor));
        winLoseText->SetText("");
    } else {
        winStreak->SetText(Localization::Format("{0}연승", rank.winStreak));
        winLoseText->SetText(Localization::Format("{0}승\n{1}패", rank.win, rank.lose));
    }
    const bool isFresh = rank.winStreak > 0 && rank.saveTime > QZHttpManager::ServerNow() - kFreshStreak;
    winStreak->SetColor(isFresh ? kFreshStreakColor : pointText->GetColor());
    winStreak->SetFontSize(isFresh ? kFreshStreakSize : kStreakSize);
    const bool isOwn = rank.playerId == AccountManager::Instance()->account->playerId;
    backgroundImage->SetColor(isOwn ? kOwnRowColor : Theme::ColorOf("row"));
}

void PvpRankItem::TouchedDetailButton() {
    if (TouchedAction) TouchedAction();
}
