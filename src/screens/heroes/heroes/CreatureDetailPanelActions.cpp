/*
 * Carries out what the player asks for on the detail panel, mostly after a confirmation. The
 * confirmed actions capture the hero itself rather than reading the panel's creature later, so an
 * answer applies to the hero that was asked about. Steps that touch the panel after an answer are
 * wrapped in WhileAlive, because the panel may be gone by then.
 */
#include "battle/field/BattleField.h"
#include "battle/hud/BuyButton.h"
#include "battle/world/WorldManager.h"
#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/base/Numbers.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "screens/Dialogs.h"
#include "screens/heroes/equipment/EquipSelectionList.h"
#include "screens/heroes/heroes/CreatureDetailPanel.h"
#include "screens/heroes/heroes/HeroNameInputPanel.h"
#include "screens/heroes/heroes/HeroTraining.h"

namespace {

// With one hero in battle, 1 <= 1 refuses to take that hero out; with two, one may leave.
constexpr size_t kSmallestParty = 1;

// Amounts of zero are left out and the rest are joined with "+": scrolls and books give
// "scrolls+books", books alone give just the books. If nothing remains, the question says that the
// sale brings no reward.
std::string SaleQuestion(const Creature& hero) {
    std::string refund;
    const auto add = [&refund](Jewel::Type type, double amount) {
        if (amount > 0) refund += (refund.empty() ? "" : "+") + Player::GetJewelColorString(type, amount, true);
    };
    add(Jewel::Type::HeroScroll, hero.stackedHeroScroll);
    add(Jewel::Type::HeroBook, hero.GetSellHeroBookCount());
    if (refund.empty()) return Localization::Format("판매 보상이 없습니다. 판매 하시겠습니까?");
    return Localization::Format("{0}에 판매하시겠습니까?", refund);
}

}  // namespace

void CreatureDetailPanel::OpenSlot(EquipBase::Type type) {
    if (isEdit) EquipSelectionList::Show(creature, type);
}

void CreatureDetailPanel::LevelUp() {
    // A failed purchase ends here, without sound or refresh.
    if (!HeroTraining::BuyLevel(creature)) return;
    ResourceManager::PlayUISound("LevelUp");
    UpdateLevelUpButton();
}

void CreatureDetailPanel::AskToGradeUp() {
    // Reads the grade when it runs, not when the question is asked, because it holds the hero and
    // not the number.
    const auto show = [hero = creature] {
        Player::UpdatedHeroEvent(hero);
        ResourceManager::PlayUISound("GradeUp");
        WorldManager::UpdateHeroGradeCountArchivement();
        GameManager::LogEvent("Hero", "GradeUp" + std::to_string(hero->grade), hero->creatureBase->code, 1);
    };
    const std::string question = QuestionAbout(creature->userName, Localization::Format("승급하시겠습니까?"));
    const auto promote = [hero = creature] { hero->UpGrade(); };
    gradeUpButton->ConfirmQuestionWithAfterAction(question, promote, show, true);
}

void CreatureDetailPanel::AskToTranscend() {
    const std::string question =

        Localization::Format("초월은 {0}회까지 가능하며 최대레벨이 100씩 증가합니다.\n초월하시겠습니까?",
                             ToInt(gradeUpButton->upgradeBase->maxLevel));
    const auto refresh = WhileAlive([this] {
        // UpdateUI does not reload the level-up row, so both calls are needed.
        UpdateLevelUpButton();
        UpdateUI();
    });
    const auto transcend = [hero = creature, refresh] {
        hero->OverLevelUp();
        ResourceManager::PlayUISound("GradeUp");
        refresh();
    };
    gradeUpButton->ConfirmQuestionWithAfterAction(creature->GetFullName() + "\n" + question, transcend);
}

void CreatureDetailPanel::TouchedSellButton() {
    // A hero already set to rest can still be in the field while leaving it, so the type alone is
    // not enough to allow a sale.
    if (BattleField::Instance()->IsInField(*creature)) {
        QZMsgBox::Show(Localization::Format("이동중에는 판매할 수 없습니다."));
        return;
    }
    const auto sell = [hero = creature, hide = WhileAlive([this] { Hide(); })] {
        Player::main().SellHero(hero);
        hide();
    };
    AskFirst(creature->GetFullName() + "\n" + SaleQuestion(*creature), sell);
}

void CreatureDetailPanel::TouchedMoveButton() {
    Player& player = Player::main();
    const bool isResting = creature->type == Creature::Type::Rest;
    // Any type other than Rest and Battle has no move here and is ignored.
    if (!isResting && creature->type != Creature::Type::Battle) return;
    if (isResting && player.IsFullBattleHero()) {
        QZMsgBox::Show(Localization::Format("원정대는 {0}명까지 참여 가능합니다. 먼저 참여 중인 용사를 제외 시키세요.",
                                            Player::HeroBattleMax));
    } else if (!isResting && player.GetHeroes(Creature::Type::Battle).size() <= kSmallestParty) {
        QZMsgBox::Show(Localization::Format("최소 한명 이상은 원정에 참여하고 있어야 합니다."));
    } else {
        player.MoveHero(creature, isResting ? Creature::Type::Battle : Creature::Type::Rest);
        Hide();
    }
}

void CreatureDetailPanel::TouchedHeroNameButton() {
    HeroNameInputPanel::Show([hero = creature](const std::string& name) {
        // The name is changed before the event goes out, so that listeners redraw with the new
        // one.
        hero->ChangeName(0, name);
        Player::UpdatedHeroEvent(hero);
    });
}
