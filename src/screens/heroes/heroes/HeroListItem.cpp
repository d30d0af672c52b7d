/*
 * Shows one hero as a pooled list row whose controls depend on the list type: stat purchases,
 * hiring, equipment or selection. A row is taken with PopItemInPool, given its hero and type by
 * SetHero, and handed back with PushItemInPool. While active it listens for gold, stage, hero and
 * gap events and redraws only what each affects. Stat prices are worked out once per redraw and
 * kept, so the price shown, the affordability check and the purchase use the same gap.
 */
#include "screens/heroes/heroes/HeroListItem.h"

#include "battle/field/BattleField.h"
#include "battle/hud/BuyButton.h"
#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/CurrencyConverter.h"
#include "core/framework/PoolingSystem.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/assets/Theme.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "screens/heroes/equipment/EquipIcon.h"
#include "screens/heroes/equipment/EquipSelectionList.h"
#include "screens/heroes/heroes/CreatureIcon.h"
#include "screens/heroes/heroes/HeroLooks.h"
#include "screens/heroes/heroes/HeroTraining.h"

REGISTER_COMPONENT(HeroListItem);

namespace {

// Dims the button and turns the price to the danger colour when gold is short. A price equal to
// the gold in hand is still affordable.
void ShowAffordable(Image& dim, Text& priceText, double price) {
    const bool isShort = price > Player::main().gold;
    dim.SetVisible(isShort);
    // The dim image has to sit somewhere below its Button, which is found by walking up the
    // parents.
    dim.node().GetInParents<Button>()->SetDimmed(isShort);
    priceText.SetColor(isShort ? Theme::ColorOf("danger") : ResourceManager::GetJewelColor(Jewel::Type::Gold));
}

}  // namespace

Handle<HeroListItem> HeroListItem::Create() {
    return Instantiate<HeroListItem>("Prefabs/UI/HeroListItem", nullptr, false);
}

// Reuses a pooled row if there is one and creates one otherwise.
Handle<HeroListItem> HeroListItem::PopItemInPool() {
    const auto pooled = PoolingSystem::PopRow(&PoolingSystem::heroListItems);
    const auto row = pooled ? pooled->Get<HeroListItem>() : Create();
    // A reused row still carries the setup for its previous hero; clearing the flag makes the next
    // UpdateUI run Init again.
    row->isInit = false;
    return row;
}

void HeroListItem::PushItemInPool() {
    PoolingSystem::PushRow(&PoolingSystem::heroListItems, node());
}

void HeroListItem::Bind(Binder& bind) {
    bind.Field("backgroundImage", backgroundImage);
    bind.Field("creatureIcon", creatureIcon);
    bind.Field("title", title);
    bind.Field("subInfo", subInfo);
    bind.Field("offensiveText", offensiveText);
    bind.Field("defenceText", defenceText);
    bind.Field("exploreText", exploreText);
    bind.Field("levelUpButton", levelUpButton);
    bind.Field("levelUpAtkPrice", levelUpAtkPrice);
    bind.Field("levelUpVitPrice", levelUpVitPrice);
    bind.Field("atkStat", atkStat);
    bind.Field("vitStat", vitStat);
    bind.Field("levelUpAtkDim", levelUpAtkDim);
    bind.Field("levelUpVitDim", levelUpVitDim);
    bind.Field("buyButton", buyButton);
    bind.Field("equipGroup", equipGroup);
    bind.Field("wpnEquipIcon", wpnEquipIcon);
    bind.Field("armEquipIcon", armEquipIcon);
    bind.Field("accEquipIcon", accEquipIcon);
    bind.Field("selectionButton", selectionButton);
    bind.Field("selectionText", selectionText);
    bind.Field("detailButton", detailButton);
    bind.Handler("TouchedEvent", &HeroListItem::TouchedEvent);
    bind.Handler("OnTouchedAtkStatButton", &HeroListItem::OnTouchedAtkStatButton);
    bind.Handler("OnTouchedVitStatButton", &HeroListItem::OnTouchedVitStatButton);
    bind.Handler("TouchedSelectionButton", &HeroListItem::TouchedSelectionButton);
}

void HeroListItem::OnActivated() {
    Listen(Player::AddedJewelEvent, [this](Jewel::Type type, const std::string&, double) {
        // Gold changes only what is affordable, so the stored prices are compared again without
        // being recalculated.
        if (type == Jewel::Type::Gold) UpdateLevelUpButtons();
    });
    Listen(Player::ArrivedStageEvent, &HeroListItem::UpdateSubInfo);
    Listen(Player::UpdatedHeroEvent, [this](const std::shared_ptr<Creature>& updated) {
        // Compares pointers, so an event that carries a copy of the hero does not redraw the row.
        if (updated == creature) UpdateUI();
    });
    Listen(Player::UpdatedLevelUpGapEvent, &HeroListItem::UpdateUI);
}

void HeroListItem::SetHero(std::shared_ptr<Creature> hero, const Handle<Node>& parent, ListType type,
                           std::shared_ptr<Rank> rank) {
    creature = std::move(hero);
    listType = type;
    selectionRank = std::move(rank);
    node().SetParent(parent);
    // Moving the row to the end makes the order of SetHero calls the order on screen, also for
    // reused rows.
    node().SetAsLastSibling();
    SetVisible(true);
    UpdateUI();
}

// Runs once after each pop. The hire button keeps the row loaded for the hero held at that moment,
// and other list types need no setup.
void HeroListItem::Init() {
    isInit = true;
    if (listType != ListType::Store) return;
    buyButton->Init(HeroTraining::HireRow(*creature), [this] { AskToHire(); });
}

void HeroListItem::UpdateUI() {
    // Events can reach a row that has no hero yet.
    if (!creature) return;
    if (!isInit) Init();
    // A Kingdom hero in the level-up list cannot buy stats there; the selection button takes the
    // place of the stat buttons and carries the kingdom caption.
    const bool isKingdomRow = listType == ListType::LevelUp && creature->type == Creature::Type::Kingdom;
    levelUpButton->SetActive(listType == ListType::LevelUp && !isKingdomRow);
    buyButton->SetVisible(listType == ListType::Store);
    equipGroup->SetActive(listType == ListType::Equip);
    selectionButton->SetVisible(listType == ListType::Selection || isKingdomRow);
    detailButton->SetVisible(false);
    TintBackground(Color::White());

    if (isKingdomRow) ShowSelectionCaption(Localization::Format("왕국"), false);
    // Relies on levelUpButton having been switched on or off above, so prices are worked out only
    // for rows that show them.
    if (levelUpButton->IsActiveSelf()) UpdateStatButtons();
    if (listType == ListType::Equip) UpdateEquipIcons();
    if (listType == ListType::Selection) UpdateSelection();
    UpdateScores();

    title->SetText(creature->userName);
    title->SetColor(ResourceManager::gradeColors(creature->grade));
    creatureIcon->creature = creature;
    creatureIcon->UpdateUI();
    UpdateSubInfo();
}

void HeroListItem::TintBackground(Color tint) {
    // The tint multiplies the theme's row colour, so white leaves it unchanged.
    backgroundImage->SetColor(Theme::ColorOf("row") * tint);
}

// In the equipment list each score appears without and with equipment: a bare 120 and a worn 150
// read "120 > 150". Other lists show the worn score alone.
void HeroListItem::UpdateScores() {
    // The equipment is stripped from a copy, so the real hero keeps what it wears.
    const auto bare = listType == ListType::Equip ? creature->SimpleCopy() : nullptr;
    if (bare) bare->TestRemoveAllEquip();
    const auto show = [&](Text& label, double Creature::*score) {
        const std::string worn = CurrencyConverter::ToExtensionCurrencyString((*creature).*score);
        if (!bare) return label.SetText(worn);
        label.SetText(CurrencyConverter::ToExtensionCurrencyString((*bare).*score) +
                      ColorExtension::ConvertColorText(" > " + worn, Theme::ColorOf("gain")));
    };
    show(*offensiveText, &Creature::offensivePoint);
    show(*defenceText, &Creature::defencePoint);
    show(*exploreText, &Creature::explorePoint);
}

void HeroListItem::UpdateSubInfo() {
    if (!creature) return;
    const bool tellsPlace = listType == ListType::LevelUp || listType == ListType::Equip;
    // A hero is moving when its type and its presence in the field disagree: set to Battle but not
    // there yet, or set to Rest but still there. When the two agree, the class name is shown
    // instead. Kingdom heroes are left out of the comparison.
    const bool isMoving = tellsPlace && creature->HasDefinition() && creature->type != Creature::Type::Kingdom &&
                          BattleField::Instance()->IsInField(*creature) != (creature->type == Creature::Type::Battle);
    subInfo->SetText(isMoving ? ExpeditionPlaceText(Localization::Format("이동중")) : creature->creatureBase->name);
}

void HeroListItem::TouchedEvent() {
    creatureIcon->TouchedEvent();
}

void HeroListItem::UpdateStatButtons() {
    // Must come first, since the price labels and UpdateLevelUpButtons read the values stored
    // here.
    UpdateLvUpPrice();
    levelUpAtkPrice->SetText(CurrencyConverter::ToExtensionCurrencyString(currentAtkLvUpPrice));
    levelUpVitPrice->SetText(CurrencyConverter::ToExtensionCurrencyString(currentVitLvUpPrice));
    UpdateLevelUpButtons();
    atkStat->SetText(std::to_string(creature->atkStat));
    vitStat->SetText(std::to_string(creature->vitStat));
}

// The gap is stored along with the prices because the tap handlers buy with it; reading the
// player's setting at the tap could buy an amount other than the one priced.
void HeroListItem::UpdateLvUpPrice() {
    currentLevelUpGap = Player::main().levelUpGap;
    currentAtkLvUpPrice = HeroTraining::StatPrice(*creature, HeroTraining::Stat::Attack, currentLevelUpGap);
    currentVitLvUpPrice = HeroTraining::StatPrice(*creature, HeroTraining::Stat::Vitality, currentLevelUpGap);
}

void HeroListItem::UpdateLevelUpButtons() {
    ShowAffordable(*levelUpAtkDim, *levelUpAtkPrice, currentAtkLvUpPrice);
    ShowAffordable(*levelUpVitDim, *levelUpVitPrice, currentVitLvUpPrice);
}

// The sound plays only if the purchase succeeds; the handler itself redraws nothing.
void HeroListItem::OnTouchedAtkStatButton() {
    if (HeroTraining::BuyStat(*creature, HeroTraining::Stat::Attack, currentLevelUpGap)) {
        ResourceManager::PlayTouchSound();
    }
}

void HeroListItem::OnTouchedVitStatButton() {
    if (HeroTraining::BuyStat(*creature, HeroTraining::Stat::Vitality, currentLevelUpGap)) {
        ResourceManager::PlayTouchSound();
    }
}

void HeroListItem::AskToHire() {
    // The limit is checked before the question: with a limit of 20, a player with 19 heroes is
    // asked and one with 20 gets the message.
    if (const int limit = Player::main().GetHeroMaxCount(); std::ssize(Player::main().heroes) >= limit) {
        QZMsgBox::Show(Localization::Format(
            "용사는 {0}명 까지만 고용할 수 있습니다. 먼저 사용하지 않는 용사를 판매해 주세요.", limit));
        return;
    }
    const std::string question = creature->GetFullName() + "\n" + Localization::Format("고용하시겠습니까?");
    // Captures the hero and not the row, since a pooled row may show someone else by the time the
    // player answers.
    buyButton->ConfirmQuestionWithAfterAction(question, [hero = creature] {
        Player::main().BuyHero(hero);
        ResourceManager::PlayUISound("LevelUp");
    });
}

void HeroListItem::UpdateEquipIcons() {
    // Unlike the detail panel, a tap opens the selection for filled slots as well as empty ones.
    // Hero and slot are captured by value because the action runs long after this method has
    // returned.
    const auto show = [this](EquipIcon& icon, EquipBase::Type slot) {
        ShowHeroSlot(icon, *creature, slot, [hero = creature, slot] { EquipSelectionList::Show(hero, slot); });
    };
    show(*wpnEquipIcon, EquipBase::Type::Wpn);
    show(*armEquipIcon, EquipBase::Type::Arm);
    show(*accEquipIcon, EquipBase::Type::Acc);
}
