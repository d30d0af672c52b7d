// What a row's buttons do. Any change of the player may rebind the row, so each action first copies what it needs.

#include <algorithm>

#include "battle/hud/BuyButton.h"
#include "core/app/GameManager.h"
#include "core/app/ResourceManager.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/ui/Button.h"
#include "model/Equip.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "screens/Dialogs.h"
#include "screens/heroes/equipment/EquipActions.h"
#include "screens/heroes/equipment/EquipCard.h"
#include "screens/heroes/equipment/EquipListItem.h"
#include "screens/heroes/equipment/HoldBar.h"

namespace {

// From these grades on, a roll is on the server before the player sees it.
constexpr int kSavedPromotionGrade = 4;
// Tested in `Reveal` against the grade of the item being opened.
constexpr int kSavedOpeningGrade = 5;

// Grades below this fill the hold bar at twice the step.
constexpr int kSlowHoldGrade = 4;
// Both let the row's texts show through.
constexpr Color kDisassemblyBar = Color::Black().WithAlpha(0.7f);
constexpr Color kLevelUpBar = Color::FromBytes(249, 242, 214).WithAlpha(0.3f);

/// In hundredths a frame: the better the item, the longer the hold.
int HoldStep(const Equip& equip) {
    // Grades above legend count as legend, so the step stops shrinking there. Grade 3 gives
    // (MaxGrade - 3) * 2, while grade 4 gives only MaxGrade - 4. A step of 4 fills the bar in 25
    // frames, and a step of 2 in 50.
    const int grade = std::min(equip.equipBase()->grade, EquipBase::kLegendGrade);
    return (EquipBase::MaxGrade - grade) * (grade < kSlowHoldGrade ? 2 : 1);
}

std::string PurchaseQuestion(const std::string& goods) {
    return QuestionAbout(goods, Localization::Format("구매하시겠습니까?"));
}

void LogPurchase(const Equip& equip) {
    GameManager::LogEvent("EquipBuy", equip.code, std::to_string(equip.equipBase()->grade), 1);
}

// An item that nobody wears (`equipHeroId` 0) goes on at once; one taken from another hero needs a
// yes first. The lambda holds copies of both pointers, so hero and item outlive the wait for the
// answer.
void AskToWear(const std::shared_ptr<Creature>& hero, const std::shared_ptr<Equip>& equip) {
    const auto wear = [=] { EquipActions::Wear(*hero, equip); };
    if (equip->equipHeroId == 0) return wear();
    AskFirst(Localization::Format("다른 용사가 장착중인 장비입니다. 장착 하시겠습니까?"), wear);
}

void Reveal(const std::shared_ptr<Equip>& equip) {
    const auto showCard = [equip] { EquipCard::ShowOnTop(equip); };
    // Ids up to `remoteCreatedId` count as saved. If that is 40, a grade 5 item with id 41 goes
    // through the save first, while id 40, or any item of grade 4, shows its card at once.
    const bool isUnsaved = equip->id > Player::main().remoteCreatedId;
    if (equip->equipBase()->grade >= kSavedOpeningGrade && isUnsaved) {
        DataManager::Instance()->SaveWithServerRetry([] {}, showCard);
    } else {
        showCard();
    }
}

void AskToDisassemble(const std::shared_ptr<Equip>& equip) {
    const auto disassemble = [equip] { EquipActions::Disassemble(equip); };
    const EquipBase& base = *equip->equipBase();
    // The check for other equipment sets comes first, so a legend item that is also in a set gets
    // that question alone. Items below legend and in no set are disassembled without a question,
    // the finished hold being their only confirmation.
    if (Player::main().ExistsEquipStates(*equip)) {
        const char* question = "용사가 다른 장비 세트에서 장착중인 장비입니다. 분해 하시겠습니까?";
        AskFirst(Localization::Format(question), disassemble);
    } else if (base.grade >= EquipBase::kLegendGrade) {
        AskFirst(Localization::Format("{0} 장비를 분해하시겠습니까?", base.ColorName()), disassemble);
    } else {
        disassemble();
    }
}

}  // namespace

void EquipListItem::TouchedEvent() {
    if (!equip) return;
    const EquipBase& base = *equip->equipBase();
    if (listType == ListType::Store) {
        EquipCard::ShowOnTop(equip, 0, EquipCard::OpenType::Show, true, base.IsGear());
    } else if (!equip->isOpen) {
        // Its card would open it just as the button does.
        Reveal(equip);
    } else if (listType != ListType::Equipping) {
        EquipCard::ShowOnTop(equip);
    } else if (targetCreature) {
        // The card moves off centre only if the hero's slot of this type is filled; with an empty
        // slot the offset is 0. Without a hero, a touch on an opened candidate does nothing.
        const bool isBesideWornItem = targetCreature->equipDictionarys[base.type] != nullptr;
        EquipCard::ShowOnTop(equip, isBesideWornItem ? -EquipCard::kSideRate : 0);
    }
}

void EquipListItem::TouchedEquipButton() {
    const auto item = equip;
    const auto hero = targetCreature;
    // A local copy keeps the list's action alive through its own call, even if that call rebinds
    // the row and replaces `EquipButtonAction`.
    const Action listAction = EquipButtonAction;
    const bool isPicker = listType == ListType::Selection;
    if (isPicker) {
        ResourceManager::PlayUISound("Equip");
    } else if (cloneCreature) {
        AskToWear(hero, item);
    } else if (hero) {
        EquipActions::TakeOff(*hero, *item);
    }
    if (!isPicker && !item->isOpen) Reveal(item);
    if (listAction) listAction(item);
}

// Each kind hands over something different: a skin the shown object itself, a pet a bundle of
// pieces, and anything else a newly rolled item.
void EquipListItem::TouchedBuyButton() {
    switch (equip->equipBase()->type) {
        case EquipBase::Type::Skin: return BuySkin();
        case EquipBase::Type::Pet: return BuyPetPieces();
        default: return BuyEquip();
    }
}

void EquipListItem::BuyEquip() {
    // Room is checked before the question, so a player with a full bag is turned away without
    // paying.
    if (!Player::main().IsEquipSpace(1)) {
        QZMsgBox::Show(Localization::Format("장비보관 공간이 부족합니다. 필요없는 장비를 분해해주세요."));
        return;
    }
    // The new item does not exist until `paid` runs, so both steps share one cell: `paid` fills it
    // and `show` reads it.
    const auto bought = std::make_shared<std::shared_ptr<Equip>>();
    const auto paid = [shown = equip, bought] {
        LogPurchase(*shown);
        // The displayed item leaves the shop and is not handed over. The buyer's item takes only
        // its base and log, and has its own rolls.
        std::erase(Player::main().equipsInStore, shown);
        *bought = std::make_shared<Equip>(*shown->equipBase(), 0, Equip::kRoll, Equip::kRoll, shown->log);
        Player::main().AddEquip(*bought, true);
    };
    const auto show = [bought] { Player::main().AddEquip(*bought); };
    buyButton->ConfirmQuestionWithAfterAction(PurchaseQuestion(equip->equipBase()->ColorName()), paid, show, true);
}

void EquipListItem::BuySkin() {
    const std::string name = equip->equipBase()->ColorName();
    // A skin can be owned once, so a second purchase stops here before any payment.
    if (Player::main().IsPossessEquip(*equip->equipBase())) {
        QZMsgBox::Show(Localization::Format("{0} 스킨은 이미 보유하고 있습니다.", name));
        return;
    }
    const auto paid = [skin = equip] {
        LogPurchase(*skin);
        std::erase(Player::main().skinsInStore, skin);
        Player::main().AddEquip(skin, true);
    };
    const auto show = [skin = equip] { Player::main().AddEquip(skin); };
    buyButton->ConfirmQuestionWithAfterAction(PurchaseQuestion(name), paid, show, true);
}

void EquipListItem::BuyPetPieces() {
    if (equip->equipBase()->IsFullPetPiece()) {
        QZMsgBox::Show(Localization::Format("{0} 조각은 더이상 보유할 수 없습니다.", equip->equipBase()->ColorName()));
        return;
    }
    // The bundle is worked out once and captured, so the amount in the question is the amount
    // added, whatever the row shows by then.
    const Jewel pieces = PetPieces();
    const auto paid = [pet = equip, pieces] {
        std::erase(Player::main().petsInStore, pet);
        Player::main().AddJewel(pieces.count, pieces.type, pieces.code, pieces.log);
    };
    buyButton->ConfirmQuestionWithAfterAction(PurchaseQuestion(pieces.GetColorTitle()), paid);
}

void EquipListItem::LevelUp() {
    levelUpButton->ConfirmIfCan([item = equip] {
        EquipCard::ShowOnTop(item);
        EquipActions::LevelUp(*item);
    });
}

void EquipListItem::Promote() {
    const auto base = equip->equipBase();
    const auto paid = [item = equip] { EquipActions::Promote(*item); };
    const auto show = [item = equip, base] {
        // `base` is the one from before the payment, so only a risen grade proves the promotion.
        // Starting at grade 3, an item now at 4 is announced and shown; one still at 3 ends here
        // quietly.
        const bool wasPaid = item->equipBase()->grade > base->grade;
        if (!wasPaid) return;
        EquipActions::AnnouncePromotion(item);
        EquipCard::ShowOnTop(item);
    };
    const std::string question =
        Localization::Format("승급하시겠습니까?\n(승급과정에서 일부 속성이 변경될 수 있습니다)");
    // The last argument tests the grade before the promotion: one that starts at grade 4 is saved
    // before it is shown, one that starts at 3 is not.
    levelUpButton->ConfirmQuestionWithAfterAction(QuestionAbout(base->ColorName(), question), paid, show,
                                                  base->grade >= kSavedPromotionGrade);
}

void EquipListItem::AcquirePet() {
    // The row's placeholder itself becomes the player's pet. When the bag hears of it, it lists
    // its pets anew and finds this code already owned, so no second row appears.
    levelUpButton->ConfirmIfCan([pet = equip] { Player::main().AddEquip(pet); });
}

void EquipListItem::DownDisassemblyEvent() {
    // A press can arrive while the button is disabled, so the hold must check for itself.
    if (!disassemblyButton->IsInteractable()) return;
    progressBack->Start(HoldStep(*equip), kDisassemblyBar, Image::Fill::Left,
                        [item = equip] { AskToDisassemble(item); });
}

void EquipListItem::DownLevelUpEvent() {
    if (!levelUpButton->button->IsInteractable()) return;
    progressBack->Start(HoldStep(*equip), kLevelUpBar, Image::Fill::Right, [this] { levelUpButton->OnTouched(); });
}

void EquipListItem::ReleaseHold() {
    progressBack->Release();
}
