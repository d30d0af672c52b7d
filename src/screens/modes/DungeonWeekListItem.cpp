/*
 * Draws one weekday's dungeon and leads the player from its buttons into a fight. Create fills the
 * row and then activates it, which closes the difficulty buttons and redraws everything. What the
 * buttons offer follows from three values in Player: the chosen weekday, the list of the day's
 * clears, and weekDungeonTry, the index of a paid difficulty still open, or -1. A free entry goes
 * straight to BattleField, while a paid one first passes the confirmation of its BuyButton.
 */
#include "screens/modes/DungeonWeekListItem.h"

#include "battle/field/BattleField.h"
#include "battle/hud/BuyButton.h"
#include "core/app/ResourceManager.h"
#include "core/framework/PoolingSystem.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Creature.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "player/stage/Stage.h"

REGISTER_COMPONENT(DungeonWeekListItem);

namespace {

/// Another weekday's row costs this much more, as the single-precision constant that it has always been.
constexpr float kOtherDayPriceFactor = 1.3f;
/// Up to this stage level no advice is given.
constexpr int kAdviceFreeLevel = 10;
/// A hero is advised to stand this many times the stage level.
constexpr int kAdvisedLevelsPerStageLevel = 4;

// The stored moment is turned into local time before its weekday is taken, since near midnight the
// two can name different days.
DayOfWeek LastResetDay(const Player& player) {
    return DayOfWeekOf(player.ToLocal(player.weekDungeonDateTime));
}

}  // namespace

// The row comes from a pool, so whatever an earlier use left in these fields is overwritten here.
Handle<DungeonWeekListItem> DungeonWeekListItem::Create(Stages stages, DayOfWeek dayOfWeek,
                                                        std::function<void()> touchedChangeButtonAction,
                                                        const Handle<Node>& parent) {
    const auto item = PoolingSystem::Instance()->InstantiateAPS<DungeonWeekListItem>("DungeonWeekListItem", false);
    item->stages = std::move(stages);
    item->dayOfWeek = dayOfWeek;
    item->touchedChangeButtonAction = std::move(touchedChangeButtonAction);
    // Named after its day, so that it has a path of its own.
    item->node().name = EnumName(dayOfWeek);
    item->node().SetParent(parent);
    // Activation comes last because OnActivated draws from the stages and the weekday set above.
    item->node().SetActive(true);
    return item;
}

void DungeonWeekListItem::Bind(Binder& bind) {
    bind.Field("dayOfWeekText", dayOfWeekText);
    bind.Field("title", title);
    bind.Field("description", description);
    bind.Field("iconImage", iconImage);
    bind.Field("iconFrame", iconFrame);
    bind.Field("selectedImage", selectedImage);
    bind.Field("enterButtons", enterButtons);
    bind.Field("selectButton", selectButton);
    bind.Field("changeButton", changeButton);
    bind.Field("closeButton", closeButton);
    bind.Field("paidEnterButtons", paidEnterButtons);
    bind.Handler("TouchedSelectButton", &DungeonWeekListItem::TouchedSelectButton);
    bind.Handler("TouchedCloseButton", &DungeonWeekListItem::TouchedCloseButton);
    bind.Handler("TouchedFreeButton", &DungeonWeekListItem::TouchedFreeButton);
}

// Fills the free buttons and their captions in the order of paidEnterButtons, so that one index,
// the difficulty, fits all three lists.
void DungeonWeekListItem::OnCreated() {
    for (const Handle<BuyButton>& button : paidEnterButtons) {
        freeEnterButtons.push_back(button->node().Find("FreeButton"));
        freeEnterTexts.push_back(button->node().Find("FreeButton")->Find("Description")->Get<Text>());
    }
    weekDayNames = {
        {DayOfWeek::Monday, Localization::Format("월요일")},    {DayOfWeek::Tuesday, Localization::Format("화요일")},
        {DayOfWeek::Wednesday, Localization::Format("수요일")}, {DayOfWeek::Thursday, Localization::Format("목요일")},
        {DayOfWeek::Friday, Localization::Format("금요일")},    {DayOfWeek::Saturday, Localization::Format("토요일")},
        {DayOfWeek::Sunday, Localization::Format("일요일")}};
}

void DungeonWeekListItem::OnActivated() {
    ShowEnterButtons(false);
    UpdateUI();
}

// On the chosen day the select button and the difficulty buttons take each other's place. On
// another day the select button is left alone, because UpdateButtons keeps it hidden there.
void DungeonWeekListItem::ShowEnterButtons(bool show) {
    enterButtons->SetActive(show);
    closeButton->SetActive(show);
    if (IsSelectedDay()) selectButton->SetActive(!show);
}

// Compares with the day that the player has chosen, which need not be the calendar's today.
bool DungeonWeekListItem::IsSelectedDay() const {
    return dayOfWeek == Player::main().weekDungeonSelectedDayOfWeek;
}

void DungeonWeekListItem::UpdateUI() {
    // The title, the icon and the reward range read the first and last stage, which an empty list
    // does not have.
    if (stages.empty()) return;
    const Stage& first = *stages.front();
    const auto reward = first.GetFirstTreasure();
    const auto* jewel = dynamic_cast<const Jewel*>(reward.get());
    // A reward that is no jewel leaves the icon and frame as they are.
    if (jewel) {
        iconImage->SetSprite(
            ResourceManager::menuIcons.GetSprite(EnumName(first.stageType) + "_" + EnumName(jewel->type)));
        iconFrame->SetColor(ResourceManager::GetJewelColor(jewel->type));
    }

    const Player& player = Player::main();
    std::string day = weekDayNames.at(dayOfWeek);
    // The list holds one weekday per clear: with Monday, Monday, Friday, the Monday row shows 2
    // clears and the Tuesday row no suffix.
    if (const auto cleared = std::ranges::count(player.weekDungeonRewards, dayOfWeek); cleared > 0) {
        day += " " + Localization::Format("({0}회 진행 완료)", cleared);
    }
    dayOfWeekText->SetText(day);
    selectedImage->SetActive(IsSelectedDay());
    title->SetText(first.GetTitle());
    if (reward) {
        // The first and last stage give the ends of the range, so counts of 5 and 25 read "5~25".
        // If the last has no treasure, the first count stands at both ends.
        const auto last = stages.back()->GetFirstTreasure();
        description->SetText(Localization::Format("보상 : {0} {1}~{2}개", reward->GetName(), reward->count,
                                                  last ? last->count : reward->count));
        description->SetColor(reward->GetColor());
    }
    UpdateButtons();
}

void DungeonWeekListItem::UpdateButtons() {
    const Player& player = Player::main();
    if (!IsSelectedDay()) {
        changeButton->SetVisible(true);
        selectButton->SetActive(false);
        // The day can be changed after at least one clear and while no paid difficulty is open:
        // one clear with weekDungeonTry at -1 enables the button, with 2 it stays disabled.
        changeButton->SetInteractable(!player.weekDungeonRewards.empty() && player.weekDungeonTry == -1);
        return;
    }
    // Bounded by both lists, so a spare button or a spare stage is passed over.
    for (int difficult = 0; difficult < std::ssize(stages) && difficult < std::ssize(paidEnterButtons); ++difficult) {
        UpdateEnterButton(difficult);
    }
    changeButton->SetVisible(false);
    selectButton->SetActive(!enterButtons->IsActiveSelf());
}

// Advises four hero levels per stage level if any hero of the battle party is below that. A stage
// of level 12 asks for 48, so one hero at 47 brings up the advice; level 10 never does, nor does
// an empty party.
std::string DungeonWeekListItem::EnterCaption(const Stage& stage) const {
    const int advised = kAdvisedLevelsPerStageLevel * stage.level;
    const auto party = Player::main().GetHeroes(Creature::Type::Battle);
    const bool isWeak = std::ranges::any_of(party, [advised](const auto& hero) { return hero->level < advised; });
    return stage.level > kAdviceFreeLevel && isWeak ? Localization::Format("용사+{0}권장", advised)
                                                    : Localization::Format("입장");
}

void DungeonWeekListItem::UpdateEnterButton(int difficult) {
    const Player& player = Player::main();
    const Stage& stage = *stages[difficult];
    BuyButton& paid = *paidEnterButtons[difficult];
    const std::string difficulty = stage.GetDifficultString();
    freeEnterButtons[difficult]->Find("Difficulty")->Get<Text>()->SetText(difficulty);
    freeEnterTexts[difficult]->SetText(EnterCaption(stage));

    // Before the first clear all difficulties are free. After it weekDungeonTry decides: at 2 just
    // the third is free, and at -1 none is, as no index matches.
    const bool isFree = player.weekDungeonRewards.empty() || difficult == player.weekDungeonTry;
    freeEnterButtons[difficult]->SetActive(isFree);
    if (isFree) return;
    paid.titleText->SetText(difficulty);
    // The price step counts the day's clears on all weekdays together, not those of this row.
    paid.Init(EntryPrice(stage.grade, dayOfWeek, static_cast<int>(player.weekDungeonRewards.size())),
              WhileAlive([this, difficult] { AskPaidEntry(difficult); }));
}

// The first paid entry, after one clear, is priced at level 0, and the one after three clears at
// level 2. Zero clears would give level -1, but UpdateEnterButton treats that case as free and
// does not come here.
std::shared_ptr<UpgradeBase> DungeonWeekListItem::EntryPrice(int grade, DayOfWeek dayOfWeek, int clearsToday) {
    // A copy, so that the day's clears, not the player's own level of the row, set the step of its price.
    const auto price = UpgradeBase::Require("EnterWeek" + std::to_string(grade))->CloneAtLevel(clearsToday - 1);
    // Today means the weekday of the last reset, not of the clock, so the surcharge does not move
    // until the reset does.
    if (dayOfWeek != LastResetDay(Player::main())) {
        // The single-precision factor lies slightly below 1.3, which matters at a half: a seed of
        // 15 becomes about 19.4999993 before rounding, not 19.5.
        price->priceSeed = RoundHalfEven(price->priceSeed * static_cast<double>(kOtherDayPriceFactor));
    }
    return price;
}

void DungeonWeekListItem::AskPaidEntry(int difficult) {
    std::string question =
        Localization::Format("{0} 난이도 요일던전을 다시 진행하시겠습니까?", stages[difficult]->GetDifficultString());
    // One paid difficulty can be open at a time. Paying for index 3 while 1 is open overwrites
    // weekDungeonTry, and index 1 costs again, hence the warning.
    if (Player::main().weekDungeonTry != -1) {
        question += "\n" + Localization::Format("(주의! 현재 진행중인 난이도가 닫히게 됩니다.)");
    }
    // The fight starts once the server has stored what it cost, so that a fight is never had for nothing.
    paidEnterButtons[difficult]->ConfirmQuestionWithAfterAction(
        question,
        // Until it is cleared, the paid difficulty stays free.
        [difficult] { Player::main().weekDungeonTry = difficult; },
        [stage = stages[difficult]] { BattleField::Instance()->StartStage(stage); }, true);
}

// Asks no price, since UpdateEnterButton shows the free button just where entry is free. An index
// outside the stages throws.
void DungeonWeekListItem::EnterDungeon(int difficult) {
    BattleField::Instance()->StartStage(stages.at(difficult));
}

// On another day the tap is handed to the callback given to Create. On the chosen day the first
// paid button answers for the whole row: if it is disabled, a popup says that the day's entries
// are used up.
void DungeonWeekListItem::TouchedSelectButton() {
    if (!IsSelectedDay()) {
        if (touchedChangeButtonAction) touchedChangeButtonAction();
    } else if (paidEnterButtons.front()->IsEnabled()) {
        ShowEnterButtons(true);
    } else {
        QZMsgBox::Show(Localization::Format("금일 재입장 가능 횟수를 모두 사용하였습니다.\n내일 다시 진행해 주세요!"),
                       "");
    }
}
