/*
 * Keeps the chosen item in equip and the chosen rune in runeItem, and derives the buttons and the
 * info text from these two in UpdateUI. A new item passes through Choose, which also clears the
 * rune while the page is active; a new rune passes through ChooseRune, which prices the insertion.
 * Inserting and removing both ask first, change the item and then announce it. The player's equip
 * and rune events lead back to UpdateUI, so the page follows changes made elsewhere too.
 */
#include "screens/heroes/runes/RuneCraftPanel.h"
#include "screens/heroes/equipment/EquipPrices.h"

#include "battle/hud/BuyButton.h"
#include "core/app/GameManager.h"
#include "core/ui/Localization.h"
#include "engine/assets/Theme.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Equip.h"
#include "player/Player.h"
#include "screens/Dialogs.h"
#include "screens/heroes/equipment/EnchantSelectionPanel.h"
#include "screens/heroes/runes/RuneSelectionPanel.h"

REGISTER_COMPONENT(RuneCraftPanel);

namespace {

// The common ending of insertion and removal, to be called once the sockets have changed. The log
// entry carries the item's code and grade.
void AnnounceSockets(Equip& equip, const char* sound, const std::string& analyticsEvent) {
    equip.AnnounceChange(sound);
    const EquipBase& base = *equip.equipBase();
    GameManager::LogEvent(analyticsEvent, base.GetCode(), std::to_string(base.grade), 1);
}

}  // namespace

// Filled sockets count as well as blank ones, so an item with no room left can still be chosen to
// get its runes back.
bool RuneCraftPanel::FilterEquip(const Equip& equip) {
    return !equip.isKingdom && !equip.sockets.empty();
}

void RuneCraftPanel::Bind(Binder& bind) {
    CraftingPage::Bind(bind);
    bind.Field("runeSelectionPanel", runeSelectionPanel);
    bind.Field("runeItem", runeItem);
    bind.Field("infoText", infoText);
    bind.Field("selectRuneButton", selectRuneButton);
    bind.Field("removeAllRuneButton", removeAllRuneButton);
    bind.Field("insertRuneButton", insertRuneButton);
    bind.Handler("TouchedSelectionEquipButton", &RuneCraftPanel::TouchedSelectionEquipButton);
    bind.Handler("TouchedSelectRuneButton", &RuneCraftPanel::TouchedSelectRuneButton);
    bind.Handler("TouchedRemoveAllRuneButton", &RuneCraftPanel::TouchedRemoveAllRuneButton);
}

void RuneCraftPanel::OnActivated() {
    Choose(nullptr);
    Listen(Player::UpdatedEquipEvent, &RuneCraftPanel::UpdatedEquipEvent);
    Listen(Player::UpdatedRuneEvent, &RuneCraftPanel::UpdatedRuneEvent);
}

// The old card goes before the new item replaces it. OnActivated calls this with null, so the page
// opens without an item.
void RuneCraftPanel::Choose(std::shared_ptr<Equip> item) {
    HideCard();
    equip = std::move(item);
    if (equip) ShowCard(equip);
    if (IsActive()) ChooseRune(nullptr);
}

void RuneCraftPanel::ChooseRune(std::shared_ptr<RuneBase> rune) {
    runeItem->InitRuneBase(rune);
    // The price depends on the item and the rune together, so equip must be set whenever a rune is
    // passed. Without a rune the button keeps its former price, but UpdateUI hides it because the
    // count is then 0.
    if (rune) insertRuneButton->Init(EquipPrices::RuneInsertion(*equip, *rune), [this] { TouchedInsertRuneButton(); });
    UpdateUI();
}

void RuneCraftPanel::UpdateUI() {
    const bool hasBlankSocket = equip && equip->GetBlankSocketCount() > 0;
    // An empty rune slot counts 0, so this being true means that there is both an item and a rune,
    // which the branch below dereferences.
    const bool canInsert = hasBlankSocket && runeItem->GetRuneCount() > 0;
    removeAllRuneButton->SetVisible(equip && equip->GetInsertedSocketCount() > 0);
    selectRuneButton->SetInteractable(hasBlankSocket);
    insertRuneButton->SetVisible(canInsert);
    infoText->SetVisible(equip != nullptr);
    if (canInsert) {
        const RuneBase& rune = *runeItem->GetRuneBase();
        infoText->SetText(Localization::Format("장착효과") + "\n" +
                          rune.GetAbilityDiceDescription(equip->equipBase()->type));
        infoText->SetColor(rune.GetColor());
    } else {
        // Reached without an item too, but the text is hidden then. With a blank socket it asks
        // for a rune; otherwise it says that no socket is free.
        infoText->SetText(
            Localization::Format(hasBlankSocket ? "장착할 룬을 선택하세요" : "장비에 비어있는 소켓이 없습니다"));
        infoText->SetColor(Theme::ColorOf("quiet"));
    }
}

void RuneCraftPanel::UpdatedEquipEvent(const std::shared_ptr<Equip>& changed) {
    if (changed == equip) UpdateUI();
}

void RuneCraftPanel::UpdatedRuneEvent(const std::string& code) {
    // The last rune of this kind may have been used up, in which case the insert button has to go.
    if (const auto& rune = runeItem->GetRuneBase(); rune && rune->code == code) UpdateUI();
}

void RuneCraftPanel::TouchedSelectionEquipButton() {
    using enum EquipBase::Type;
    EnchantSelectionPanel::Show(FilterEquip, {Wpn, Arm, Acc},
                                [this](std::shared_ptr<Equip> item) { Choose(std::move(item)); });
}

void RuneCraftPanel::TouchedSelectRuneButton() {
    Rows<RuneBase> fitting = RuneBase::GetAllBases();
    // Needs an item. The button that leads here can be pressed only while the item has a blank
    // socket.
    std::erase_if(fitting, [&](const auto& rune) { return !equip->IsPossibleRune(*rune); });
    runeSelectionPanel->Show(fitting, [this](std::shared_ptr<RuneBase> rune) {
        // The item may have been dropped while the popup was open, and ChooseRune needs it for the
        // price.
        if (equip) ChooseRune(std::move(rune));
    });
}

void RuneCraftPanel::TouchedInsertRuneButton() {
    const auto rune = runeItem->GetRuneBase();
    // The item and the rune are captured by value, so the answer applies to the pair that the
    // question named, even if the page has moved on to another item.
    const auto insert = [item = equip, rune] {
        item->InsertRune(rune->code);
        Player::UpdatedNoticePanelEvent("EventNewUser.EqupimentInsertRune", 1);
    };
    // The announcement belongs to the item and needs no page; only the clearing of the slot is
    // tied to the life of the page.
    const auto show = [item = equip, clearSlot = WhileAlive([this] { ChooseRune(nullptr); })] {
        AnnounceSockets(*item, "ShowEquip", "InsertRune");
        clearSlot();
    };
    insertRuneButton->ConfirmQuestionWithAfterAction(
        Localization::Format("{0}을 {1}에 장착하시겠습니까?", rune->GetColorTitle(), equip->equipBase()->ColorName()),
        insert, show, true);
}

void RuneCraftPanel::TouchedRemoveAllRuneButton() {
    AskFirst(Localization::Format("소켓을 초기화하여 모든 룬을 회수하시겠습니까?"), [item = equip] {
        item->RemoveAllRunes();
        AnnounceSockets(*item, "Disassembly", "RemoveAllRune");
    });
}

void RuneCraftPanel::TouchedHelp() {
    ShowHelpAt(
        *help,
        Localization::Format(
            "룬을 이용하여 장비가 보유한 속성을 강화할 수 있습니다.\n장비를 분해, 승급, 합성할 경우 장착된 룬은 모두 "
            "회수됩니다.\n룬으로 강화된 속성은 마법 부여가 불가능합니다."));
}
