/*
 * Guards the guild and kingdom tabs with two independent locks. The guild's depends on the cleared
 * stage and is set on activation; the kingdom's depends on the player's rank and also follows
 * guild updates. The first tab must be the guild's, since both the stage lock and the fallback
 * from the kingdom use `tabs.front()`.
 */
#include "guild/WorldList.h"

#include "battle/hud/TreasureBar.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "guild/GuildManager.h"
#include "guild/kingdom/KdMapViewer.h"
#include "player/Player.h"
#include "screens/Dialogs.h"

REGISTER_COMPONENT(WorldList);

namespace {

constexpr float kHelpWidthOfKingdom = 600;

}  // namespace

void WorldList::Bind(Binder& bind) {
    TabbedPage::Bind(bind);
    bind.Field("kingdomTab", kingdomTab);
    bind.Field("help", help);
    bind.Field("lockedNotice", lockedNotice);
    bind.Field("guildDimButton", guildDimButton);
    bind.Field("kingdomDimButton", kingdomDimButton);
    bind.Handler("TouchedHelp", &WorldList::TouchedHelp);
    bind.Handler("TouchedGuildDimButton", &WorldList::TouchedGuildDimButton);
    bind.Handler("TouchedKingdomDimButton", &WorldList::TouchedKingdomDimButton);
}

void WorldList::TouchedGuildDimButton() const {
    QZMsgBox::Show(Localization::Format("{0}스테이지 완료 후 입장할 수 있습니다", openWorldStage));
}

void WorldList::TouchedKingdomDimButton() const {
    QZMsgBox::Show(Localization::Format("길드에 가입 후 입장할 수 있습니다"));
}

void WorldList::OnActivated() {
    TreasureBar::Instance()->ReplaceVisibleType(TreasureBar::VisibleType::World);
    // Stage 499 is still locked, stage 500 is open.
    const bool isGuildLocked = Player::main().topClearStage < openWorldStage;
    guildDimButton->SetActive(isGuildLocked);
    // Below the stage the page behind the lock says the same as the lock.
    if (const auto guildPage = tabs.front()->Page()) guildPage->SetActive(!isGuildLocked && tabs.front()->IsOn());
    lockedNotice->SetText(Localization::Format("{0}스테이지 완료 후 입장할 수 있습니다", openWorldStage));
    lockedNotice->SetVisible(isGuildLocked);
    // Sets the kingdom lock from the present data at once, as the listener only reacts to later
    // updates.
    UpdatedGuildInfo();
    Listen(Player::UpdatedGuildInfo, &WorldList::UpdatedGuildInfo);
}

void WorldList::OnTabShown() {
    help->SetActive(IsKingdomTabOn());
}

bool WorldList::IsKingdomTabOn() const {
    return kingdomTab->IsOn();
}

void WorldList::TouchedHelp() {
    if (IsKingdomTabOn()) ShowHelpAt(*help, KdMapViewer::GetHelpMessage(), kHelpWidthOfKingdom);
}

void WorldList::UpdatedGuildInfo() {
    // Rank 0, a request still waiting, keeps the kingdom locked just as having no guild does.
    const bool locked = GuildManager::Instance()->myMemberInfo->rank <= 0;
    // Must be read before SetActive below, which overwrites the previous state. Only the change
    // from open to locked goes on to leave the kingdom tab and renew the entry; a repeated update
    // while locked stops after setting the lock.
    const bool justLocked = locked && !kingdomDimButton->IsActiveSelf();
    kingdomDimButton->SetActive(locked);
    if (!justLocked) return;
    if (IsKingdomTabOn()) tabs.front()->SetOn(true);
    GuildManager::RenewKingdomEntry();
}
