/*
 * Fills the detail panel for one hero and decides which controls the player gets. Show stores the
 * hero, settles isEdit for this showing, opens the panel and draws it; after that, a hero event
 * with the same id redraws it through UpdateUI. The level-up button is the exception: UpdateUI
 * sets only its visibility, so code that changes what it offers also calls UpdateLevelUpButton.
 * The hero must not be null, because drawing dereferences it.
 */
#include "screens/heroes/heroes/CreatureDetailPanel.h"

#include <fmt/format.h>

#include "battle/field/BattleField.h"
#include "battle/hud/BuyButton.h"
#include "battle/hud/TreasureBar.h"
#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/CurrencyConverter.h"
#include "core/ui/Localization.h"
#include "engine/assets/Theme.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/UpgradeBase.h"
#include "player/GuildLink.h"
#include "player/Player.h"
#include "player/stage/Stage.h"
#include "screens/heroes/equipment/EquipIcon.h"
#include "screens/heroes/heroes/CreatureIcon.h"
#include "screens/heroes/heroes/HeroLooks.h"
#include "screens/heroes/heroes/HeroTraining.h"
#include "screens/heroes/heroes/SkillItem.h"

REGISTER_COMPONENT(CreatureDetailPanel);

namespace {

// Slots 0 and 1 hold the active skill and the buff, so slot 2 shows passive 0, slot 3 shows
// passive 1, and so on.
constexpr int kFirstPassiveSlot = 2;

// Compares pointers, not ids, so a copy of an owned hero does not count as owned.
bool IsAmong(const std::vector<std::shared_ptr<Creature>>& heroes, const std::shared_ptr<Creature>& hero) {
    return std::ranges::count(heroes, hero) > 0;
}

// In fellowship mode a hero is either resting or on the expedition, and any type but Rest counts
// as the latter. Outside it, any type but Kingdom is given as dungeon/PvP, and the place is
// written in the danger colour.
std::string PlaceText(const Creature& hero) {
    if (hero.isFellowshipMode) {
        return ExpeditionPlaceText(Localization::Format(hero.type == Creature::Type::Rest ? "휴식중" : "원정중"));
    }
    const std::string place = Localization::Format(hero.type == Creature::Type::Kingdom ? "왕국" : "던전/PvP");
    return ColorExtension::ConvertColorText(place, Theme::ColorOf("danger"));
}

// The name is a localization key looked up here, so callers pass it untranslated.
std::string ScoreTitle(std::string_view name, double score) {
    return Localization::Format(name) + " " + CurrencyConverter::ToExtensionCurrencyString(score);
}

}  // namespace

// The binder sees these strings, not the member names, so a string has to keep matching the layout
// even when its member is renamed.
void CreatureDetailPanel::Bind(Binder& bind) {
    bind.Field("backgroundFrameImage", backgroundFrameImage);
    bind.Field("backgroundImage", backgroundImage);
    bind.Field("creatureIcon", creatureIcon);
    bind.Field("title", title);
    bind.Field("classText", classText);
    bind.Field("subText", subText);
    bind.Field("heroNameButton", heroNameButton);
    bind.Field("attackTitleText", attackTitleText);
    bind.Field("attackText", attackText);
    bind.Field("defenceTitleText", defenceTitleText);
    bind.Field("defenceText", defenceText);
    bind.Field("exploreTitleText", exploreTitleText);
    bind.Field("exploreText", exploreText);
    bind.Field("levelUpButton", levelUpButton);
    bind.Field("gradeUpButton", gradeUpButton);
    bind.Field("moveButton", moveButton);
    bind.Field("moveButtonText", moveButtonText);
    bind.Field("sellButton", sellButton);
    bind.Field("skinEquipIconInstance", skinEquipIconInstance);
    bind.Field("petEquipIconInstance", petEquipIconInstance);
    bind.Field("wpnEquipIconInstance", wpnEquipIconInstance);
    bind.Field("armEquipIconInstance", armEquipIconInstance);
    bind.Field("accEquipIconInstance", accEquipIconInstance);
    bind.Field("skinEquipButton", skinEquipButton);
    bind.Field("petEquipButton", petEquipButton);
    bind.Field("wpnEquipButton", wpnEquipButton);
    bind.Field("armEquipButton", armEquipButton);
    bind.Field("accEquipButton", accEquipButton);
    bind.Field("skillItems", skillItems);
    bind.Handler("Hide", &CreatureDetailPanel::Hide);
    bind.Handler("TouchedSkinButton", &CreatureDetailPanel::TouchedSkinButton);
    bind.Handler("TouchedPetButton", &CreatureDetailPanel::TouchedPetButton);
    bind.Handler("TouchedWpnButton", &CreatureDetailPanel::TouchedWpnButton);
    bind.Handler("TouchedArmButton", &CreatureDetailPanel::TouchedArmButton);
    bind.Handler("TouchedAccButton", &CreatureDetailPanel::TouchedAccButton);
    bind.Handler("LevelUp", &CreatureDetailPanel::LevelUp);
    bind.Handler("TouchedSellButton", &CreatureDetailPanel::TouchedSellButton);
    bind.Handler("TouchedMoveButton", &CreatureDetailPanel::TouchedMoveButton);
    bind.Handler("TouchedHeroNameButton", &CreatureDetailPanel::TouchedHeroNameButton);
}

// The hero is stored before the panel opens because activation starts listening for hero events,
// whose handler reads it. isEdit has to be settled before UpdateUI, which uses it to show or hide
// controls.
void CreatureDetailPanel::Show(const Handle<Node>& parent, std::shared_ptr<Creature> hero) {
    creature = std::move(hero);
    isEdit = CanEdit();
    Show(parent);
    UpdateLevelUpButton();
    UpdateUI();
    ResourceManager::PlayUISound("OpenSubPanel");
}

// Only a hero in the player's own list can be edited, and the open screen decides which type. With
// the kingdom tile panel open it must be a Kingdom hero, and the player must be in their own
// castle; otherwise it must be any other type, on a fellowship stage. So a Battle hero viewed from
// the kingdom panel is read-only, and so is a Kingdom hero viewed from a stage.
bool CreatureDetailPanel::CanEdit() const {
    if (!IsAmong(Player::main().heroes, creature)) return false;
    const bool isKingdomHero = creature->type == Creature::Type::Kingdom;
    if (GuildLink::Get().IsKingdomTilePanelOpen()) return isKingdomHero && GuildLink::Get().IsInMyCastle();
    // There may be no stage at the moment, and then the hero is read-only.
    const auto& stage = BattleField::Instance()->stageInfo;
    return !isKingdomHero && stage && stage->IsFellowshipStage();
}

void CreatureDetailPanel::OnActivated() {
    // This push is undone by the pop in OnDeactivated; the two must stay paired, or the bar keeps
    // this panel's type after it closes.
    TreasureBar::Instance()->PushVisibleType(TreasureBar::VisibleType::Normal);
    Listen(Player::UpdatedHeroEvent, &CreatureDetailPanel::UpdatedHeroEvent);
}

void CreatureDetailPanel::OnDeactivated() {
    // Asks first whether the bar still exists, since it may be gone by the time the panel is torn
    // down.
    if (TreasureBar::IsInstanced()) TreasureBar::Instance()->PopVisibleType();
}

void CreatureDetailPanel::UpdatedHeroEvent(const std::shared_ptr<Creature>& updated) {
    // Matching by id lets an event that carries another object for the same hero trigger a redraw,
    // but what is drawn still comes from the panel's own creature.
    if (updated->id == creature->id) UpdateUI();
}

// UpdateEditButtons has to follow UpdateGradeUpButton, because on a read-only panel it hides the
// button that was just set up.
void CreatureDetailPanel::UpdateUI() {
    UpdateHeading();
    UpdateStats();
    UpdateSlot(*skinEquipIconInstance, *skinEquipButton, EquipBase::Type::Skin);
    UpdateSlot(*petEquipIconInstance, *petEquipButton, EquipBase::Type::Pet);
    UpdateSlot(*wpnEquipIconInstance, *wpnEquipButton, EquipBase::Type::Wpn);
    UpdateSlot(*armEquipIconInstance, *armEquipButton, EquipBase::Type::Arm);
    UpdateSlot(*accEquipIconInstance, *accEquipButton, EquipBase::Type::Acc);
    UpdateSkills();
    UpdateGradeUpButton();
    UpdateEditButtons();
}

void CreatureDetailPanel::UpdateHeading() {
    const Color tint = creature->isFellowshipMode ? Color::White() : kAwayHeroTint;
    backgroundFrameImage->SetColor(tint);
    backgroundImage->SetColor(tint);
    creatureIcon->creature = creature;
    creatureIcon->UpdateUI();
    title->SetText(creature->userName);
    title->SetColor(ResourceManager::gradeColors(creature->grade));
    classText->SetText("[" + creature->creatureBase->name + "]");
    heroNameButton->SetActive(isEdit && creature->userNameCode != 0);
    // A hero still in the store has no place yet, so the line stays blank.
    subText->SetText(IsAmong(Player::main().heroesInStore, creature) ? "" : PlaceText(*creature));
}

void CreatureDetailPanel::UpdateStats() {
    const Ability& stats = creature->calAbility;
    const auto total = [&](Ability::Stat stat) { return Ability::GetDisplayText(stat, stats.*stat, true); };
    // These stats are multipliers around 1, and only the part above 1 is shown: a stored 1.25 is
    // passed on as 0.25.
    const auto bonus = [&](Ability::Stat stat) { return Ability::GetDisplayText(stat, stats.*stat - 1, true); };
    // Puts the stat itself first and the percentage it amounts to after it, in smaller type.
    const auto resistance = [&](Ability::Stat stat, double share) {
        return total(stat) + "<size=18>(" + FormatNumber(share, "0.0%") + ")</size>";
    };
    const auto lines = [](std::initializer_list<std::string> texts) {
        return fmt::format("{}", fmt::join(texts, "\n"));
    };

    attackTitleText->SetText(ScoreTitle("전투점수", creature->offensivePoint));
    attackText->SetText(lines({total(&Ability::attack), total(&Ability::attackSpd), bonus(&Ability::skillAttack),
                               total(&Ability::criRate), bonus(&Ability::criDmg), bonus(&Ability::coolSpd)}));
    defenceTitleText->SetText(ScoreTitle("생존점수", creature->defencePoint));
    defenceText->SetText(lines({total(&Ability::hpMax), resistance(&Ability::phyicsRes, stats.GetPhyicsResPercent()),
                                resistance(&Ability::magicRes, stats.GetMagicResPercent()),
                                resistance(&Ability::criDodge, stats.GetCriDodgePercent()), total(&Ability::criHeal)}));
    exploreTitleText->SetText(ScoreTitle("탐험점수", creature->explorePoint));
    exploreText->SetText(lines({bonus(&Ability::moveSpd), bonus(&Ability::goldFind), bonus(&Ability::equipFind),
                                bonus(&Ability::materialFind)}));
}

// Only an empty slot gets an action that opens the selection; for a filled one ShowHeroSlot
// receives an empty function. The action is passed on a read-only panel too, where OpenSlot
// ignores it.
void CreatureDetailPanel::UpdateSlot(EquipIcon& icon, Button& button, EquipBase::Type type) {
    std::function<void()> touchedAction;
    if (!creature->equipDictionarys[type]) touchedAction = [this, type] { OpenSlot(type); };
    ShowHeroSlot(icon, *creature, type, std::move(touchedAction));
    button.SetVisible(isEdit);
}

// The first two items are indexed directly, so the layout must bind at least two; whatever follows
// is treated as passives.
void CreatureDetailPanel::UpdateSkills() {
    skillItems[0]->Init(creature, SkillBase::Type::Active, 0);
    skillItems[1]->Init(creature, SkillBase::Type::Buff, 0);
    for (int i = kFirstPassiveSlot; i < std::ssize(skillItems); ++i) {
        skillItems[i]->Init(creature, SkillBase::Type::Passive, i - kFirstPassiveSlot);
    }
    // The change buttons are hidden after the Init calls, so that a read-only panel has the last
    // word on them.
    if (isEdit) return;
    for (const Handle<SkillItem>& item : skillItems) item->changeButton->SetVisible(false);
}

// Loads the price row for the hero's present state, so it has to be called again after a level or
// a transcendence.
void CreatureDetailPanel::UpdateLevelUpButton() {
    levelUpButton->Init(HeroTraining::LevelUpRow(*creature), [this] { LevelUp(); });
}

// One button serves two actions. Below kMaxGrade it promotes; at the top grade it transcends as
// long as CanTranscend agrees, and otherwise it is hidden. Title, row and callback are set in the
// same branch, so the label matches what a tap does.
void CreatureDetailPanel::UpdateGradeUpButton() {
    if (creature->grade < Creature::kMaxGrade) {
        gradeUpButton->titleText->SetText(Localization::Format("승급"));
        return gradeUpButton->Init(HeroTraining::GradeUpRow(*creature), [this] { AskToGradeUp(); });
    }
    if (!HeroTraining::CanTranscend(*creature)) return gradeUpButton->SetVisible(false);
    gradeUpButton->titleText->SetText(Localization::Format("초월"));
    gradeUpButton->Init(HeroTraining::OverLevelRow(*creature), [this] { AskToTranscend(); });
}

// A Kingdom hero cannot be moved from here, and only a resting hero can be sold, so a party member
// has to be taken out of the expedition first.
void CreatureDetailPanel::UpdateEditButtons() {
    const bool isResting = creature->type == Creature::Type::Rest;
    moveButtonText->SetText(Localization::Format(isResting ? "원정 참여" : "원정 제외"));
    moveButton->SetVisible(isEdit && creature->type != Creature::Type::Kingdom);
    sellButton->SetVisible(isEdit && isResting);
    levelUpButton->SetVisible(isEdit);
    // This only ever hides. Setting the visibility to isEdit instead would bring back a button
    // that UpdateGradeUpButton had hidden because the hero cannot transcend.
    if (!isEdit) gradeUpButton->SetVisible(false);
}
