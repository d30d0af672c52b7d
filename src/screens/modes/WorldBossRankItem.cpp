/*
 * Fills one row of a world boss ranking and places it in a list. Create takes a row from the pool,
 * writes the rank into it, and only then parents and activates it, so a reused row does not appear
 * with its former values. Fill sets each text, colour and size anew, because nothing else here
 * resets what an earlier use left behind.
 */
#include "screens/modes/WorldBossRankItem.h"

#include "core/app/AccountManager.h"
#include "core/framework/PoolingSystem.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/records/Account.h"
#include "player/records/WorldBossRank.h"

REGISTER_COMPONENT(WorldBossRankItem);

namespace {

constexpr std::chrono::minutes kRecentKills{60};
constexpr Color kRecentColor{0.9647059f, 0.60784316f, 0.07058824f, 1};
constexpr float kRecentFontSize = 25;
constexpr float kFontSize = 22;
constexpr Color kOwnRowColor{0, 0.91764706f, 1, 1};

}  // namespace

Handle<WorldBossRankItem> WorldBossRankItem::Create(const Handle<Node>& parent,
                                                    const std::shared_ptr<WorldBossRank>& rank, int index) {
    const auto item = PoolingSystem::Instance()->InstantiateAPS<WorldBossRankItem>("WorldBossRankItem", false);
    item->Fill(*rank, index);
    item->node().SetParent(parent);
    item->node().SetActive(true);
    return item;
}

void WorldBossRankItem::Bind(Binder& bind) {
    bind.Field("backgroundImage", backgroundImage);
    bind.Field("rankText", rankText);
    bind.Field("nameText", nameText);
    bind.Field("killRateText", killRateText);
    bind.Field("challengeText", challengeText);
    bind.Field("pointText", pointText);
}

void WorldBossRankItem::Fill(const WorldBossRank& rank, int index) {
    rankText->SetText(FormatText("{0}", index));
    nameText->SetText(rank.userName);
    pointText->SetText(FormatText("{0}P", rank.point));
    challengeText->SetText(Localization::Format("{0}입장", rank.battle));
    killRateText->SetText(Localization::Format("{0}처치", rank.killRate));
    // Recent means saved less than 60 minutes before server time: at 12:00 a save at 11:01 counts
    // and one at exactly 11:00 does not. Zero kills still qualify; a negative count does not.
    const bool isRecent = rank.killRate >= 0 && rank.saveTime > QZHttpManager::ServerNow() - kRecentKills;
    // Both outcomes are written, since a pooled row may still carry the highlight. The plain
    // colour is borrowed from pointText, which Fill never recolours.
    killRateText->SetColor(isRecent ? kRecentColor : pointText->GetColor());
    killRateText->SetFontSize(isRecent ? kRecentFontSize : kFontSize);
    const bool isOwn = AccountManager::Instance()->account->playerId == rank.playerId;
    // On the dark rows the others keep the row's own look, and the player's gets a frame of that colour.
    backgroundImage->SetColor(kOwnRowColor);
    backgroundImage->SetVisible(isOwn);
}
