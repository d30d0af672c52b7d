#include "screens/modes/PvpRankEnemyItem.h"

#include "core/app/ResourceManager.h"
#include "core/framework/CurrencyConverter.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "player/records/Rank.h"

REGISTER_COMPONENT(PvpRankEnemyItem);

void PvpRankEnemyItem::Bind(Binder& bind) {
    bind.Field("icon", icon);
    bind.Field("rankText", rankText);
    bind.Field("guildNameText", guildNameText);
    bind.Field("nameText", nameText);
    bind.Field("offensiveText", offensiveText);
    bind.Field("defenceText", defenceText);
    bind.Handler("TouchedDetailButton", &PvpRankEnemyItem::TouchedDetailButton);
    bind.Handler("TouchedAttackButton", &PvpRankEnemyItem::TouchedAttackButton);
}

void PvpRankEnemyItem::UpdateUI(const Rank& rank, Action detail, Action attack) {
    icon->SetSprite(ResourceManager::GetRankBadge(rank.rank));
    rankText->SetText(std::to_string(rank.rank));
    guildNameText->SetVisible(!rank.guildName.empty());
    guildNameText->SetText(rank.guildName);
    nameText->SetText(rank.userName);
    offensiveText->SetText(CurrencyConverter::ToExtensionCurrencyString(rank.offensivePoint));
    defenceText->SetText(CurrencyConverter::ToExtensionCurrencyString(rank.defencePoint));
    TouchedDetailAction = std::move(detail);
    TouchedAttackAction = std::move(attack);
}

void PvpRankEnemyItem::TouchedDetailButton() {
    if (TouchedDetailAction) TouchedDetailAction();
}

void PvpRankEnemyItem::TouchedAttackButton() {
    if (TouchedAttackAction) TouchedAttackAction();
}
