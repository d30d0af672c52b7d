/*
 * Makes one row of the ranking from its prefab and fills it with a guild's mark, name, level,
 * artifacts and place. Create is the way in: it passes the guild to Init, which stores it and
 * draws it through UpdateUI.
 */
#include "guild/kingdom/KdRankListItem.h"

#include "core/framework/CurrencyConverter.h"
#include "core/ui/GuildMark.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Text.h"
#include "guild/GuildManager.h"

REGISTER_COMPONENT(KdRankListItem);

Handle<KdRankListItem> KdRankListItem::Create(const Handle<Node>& parent, std::shared_ptr<Guild> guild, int rank) {
    const auto row = Instantiate<KdRankListItem>("Prefabs/Kingdom/KdRankListItem", parent, false);
    // The row is filled before it is made visible. The guild must not be null, because UpdateUI
    // reads it unchecked.
    row->Init(std::move(guild), rank);
    row->SetVisible(true);
    return row;
}

void KdRankListItem::Bind(Binder& bind) {
    bind.Field("guildMark", guildMark);
    bind.Field("rankText", rankText);
    bind.Field("nameText", nameText);
    bind.Field("subText", subText);
    bind.Field("artifactText", artifactText);
    bind.Field("myGuildImage", myGuildImage);
}

void KdRankListItem::Init(std::shared_ptr<Guild> shown, int rank) {
    guild = std::move(shown);
    UpdateUI(rank);
}

// The rank is not stored, so a later redraw has to pass it again.
void KdRankListItem::UpdateUI(int rank) {
    guildMark->UpdateUI("", guild->markCode, guild->level);
    nameText->SetText(guild->name);
    subText->SetText(Localization::Format("레벨 {0}", guild->level));
    artifactText->SetText(CurrencyConverter::ToCurrency(guild->artifact));
    rankText->SetText(Localization::Format("{0}위", rank));
    // Marks the player's own guild by id, whether it stands inside the list or is added below it.
    myGuildImage->SetActive(guild->id == GuildManager::Instance()->myMemberInfo->guildId);
}
