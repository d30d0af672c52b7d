/*
 * Runs the page on which items and a rune are placed in slots and combined. The slots and
 * `runeItem` are the only record of the choice: each change ends in `UpdateUI`, which builds a
 * `Synthesis` from them and shows what it would give. After confirmation the same ingredients are
 * gathered again and performed, the player's data is saved, and the save's callback clears the
 * slots and reveals the item.
 */
#include "screens/heroes/equipment/SynthesizePanel.h"

#include <algorithm>
#include <numeric>

#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "model/Equip.h"
#include "model/EquipDice.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "screens/Dialogs.h"
#include "screens/heroes/equipment/EnchantSelectionPanel.h"
#include "screens/heroes/equipment/EquipCard.h"
#include "screens/heroes/equipment/EquipIcon.h"
#include "screens/heroes/runes/RuneSelectionPanel.h"

REGISTER_COMPONENT(SynthesizePanel);

namespace {

constexpr float kRecipesWidth = 700;

}  // namespace

void SynthesizePanel::Bind(Binder& bind) {
    CraftingPage::Bind(bind);
    bind.Field("selectionEquipIcons", selectionEquipIcons);
    bind.Field("removeButtons", removeButtons);
    bind.Field("runeItem", runeItem);
    bind.Field("runeSelectionButton", runeSelectionButton);
    bind.Field("runeRemoveButton", runeRemoveButton);
    bind.Field("runeSelectionPanel", runeSelectionPanel);
    bind.Field("resultText", resultText);
    bind.Field("noRecipePanel", noRecipePanel);
    bind.Field("randomResultPanel", randomResultPanel);
    bind.Field("sythesizeButton", sythesizeButton);
    bind.Handler("TouchedRemoveButton", &SynthesizePanel::TouchedRemoveButton);
    bind.Handler("TouchedSelectRuneButton", &SynthesizePanel::TouchedSelectRuneButton);
    bind.Handler("TouchedRemoveRuneButton", &SynthesizePanel::TouchedRemoveRuneButton);
    bind.Handler("TouchedSynthesizeButton", &SynthesizePanel::TouchedSynthesizeButton);
}

void SynthesizePanel::OnCreated() {
    for (size_t slot = 0; slot < selectionEquipIcons.size(); ++slot) {
        // The index is captured by value, so each icon keeps reporting its own slot.
        selectionEquipIcons[slot]->Init(nullptr, [this, slot] { TouchedSlot(slot); });
    }
}

void SynthesizePanel::OnActivated() {
    Listen(Player::UpdatedRuneEvent, &SynthesizePanel::UpdatedRuneEvent);
    Clear();
}

bool SynthesizePanel::FilterEquip(const Equip& equip) const {
    const EquipBase& base = *equip.equipBase();
    // Compared by address, so an item already placed is not offered for a second slot, while
    // another one with the same definition is.
    const bool isInSlot =
        std::ranges::any_of(selectionEquipIcons, [&](const auto& icon) { return icon->equip.get() == &equip; });
    // Top items must be fully levelled as well to be offered here, although `Synthesis` asks that
    // only of legends.
    return !equip.isKingdom && base.grade >= EquipBase::kLegendGrade && base.IsGear() && !isInSlot &&
           equip.IsMaxLevel();
}

Rows<Equip> SynthesizePanel::GetSourceEquips() const {
    Rows<Equip> sources;
    for (const auto& icon : selectionEquipIcons) {
        // Empty slots are skipped, so gaps don't matter: items in the first and third slots are
        // sources 0 and 1.
        if (icon->equip) sources.push_back(icon->equip);
    }
    return sources;
}

Synthesis SynthesizePanel::Ingredients() const {
    return {GetSourceEquips(), runeItem->GetRuneBase()};
}

void SynthesizePanel::SetSlot(size_t slot, std::shared_ptr<Equip> equip) {
    // The null test has to come before the move, which empties `equip`.
    removeButtons.at(slot)->SetVisible(equip != nullptr);
    selectionEquipIcons.at(slot)->InitEquip(std::move(equip));
}

void SynthesizePanel::Clear() {
    for (size_t slot = 0; slot < selectionEquipIcons.size(); ++slot) SetSlot(slot, nullptr);
    runeItem->InitRuneBase(nullptr);
    // One refresh after everything is empty, instead of one for each slot.
    UpdateUI();
}

void SynthesizePanel::UpdateUI() {
    // The old card goes first, because neither a missing recipe nor a random result shows a new
    // one.
    HideCard();
    resultText->SetText("");
    // Chance lines stay hidden in the preview, since performing rolls them again. Ownership is not
    // tested here, so an enabled button means a valid recipe and no more.
    const auto outcome = Ingredients().GetExpectedEquip(true);
    sythesizeButton->SetInteractable(outcome.has_value());
    noRecipePanel->SetActive(!outcome);
    randomResultPanel->SetActive(outcome && outcome->resultEquipDice);
    if (outcome) ShowPreview(*outcome);

    const bool hasRune = runeItem->GetRuneBase() != nullptr;
    runeRemoveButton->SetVisible(hasRune);
    runeSelectionButton->SetVisible(!hasRune);
}

void SynthesizePanel::ShowPreview(const Synthesis::Outcome& outcome) {
    const auto& [result, dice] = outcome;
    const std::string facts = FormatText("{0} {1}", Localization::Format("품질"), result->GetDisplayHiddenLv()) +
                              FormatText("\n{0}({1})", Localization::Format("소켓"), result->sockets.size());
    // For a drawn definition the rolled item is just one possibility, so only the dice's title,
    // the quality and the sockets are shown, and no card.
    if (dice) {
        resultText->SetText(ColorExtension::ConvertColorText(dice->GetTitle() + "\n" + facts, dice->GetColor()));
    } else {
        resultText->SetText(facts);
        // The flag is set when all ability values add up to 0, which includes an item without any.
        ShowCard(result, std::accumulate(result->abilityValues.begin(), result->abilityValues.end(), 0.0) == 0);
    }
}

void SynthesizePanel::UpdatedRuneEvent(const std::string& code) {
    // An event about a rune other than the placed one can't affect this page and is ignored.
    if (const auto& rune = runeItem->GetRuneBase(); rune && rune->code == code) UpdateUI();
}

void SynthesizePanel::TouchedSlot(size_t slot) {
    // A filled slot shows its item; to replace it, the player first removes it and then taps the
    // empty slot.
    if (const auto& equip = selectionEquipIcons[slot]->equip) {
        EquipCard::ShowOnTop(equip);
        return;
    }
    using enum EquipBase::Type;
    EnchantSelectionPanel::Show([this](const Equip& equip) { return FilterEquip(equip); }, {Wpn, Arm, Acc},
                                [this, slot](std::shared_ptr<Equip> equip) {
                                    ResourceManager::PlayUISound("Equip");
                                    SetSlot(slot, std::move(equip));
                                    UpdateUI();
                                });
}

void SynthesizePanel::TouchedRemoveButton(int slot) {
    SetSlot(slot, nullptr);
    UpdateUI();
}

void SynthesizePanel::TouchedSelectRuneButton() {
    runeSelectionPanel->Show(Synthesis::GetRecipeRunes(), [this](std::shared_ptr<RuneBase> rune) {
        runeItem->InitRuneBase(std::move(rune));
        UpdateUI();
    });
}

void SynthesizePanel::TouchedRemoveRuneButton() {
    runeItem->InitRuneBase(nullptr);
    UpdateUI();
}

void SynthesizePanel::TouchedSynthesizeButton() {
    // The dialog holds no ingredients. `Synthesize` reads the slots when the player agrees, so
    // what counts is their content at that moment.
    AskFirst(Localization::Format("합성하시겠습니까? 선택된 장비들은 모두 파괴되고 신규 장비 1개를 얻습니다."),
             WhileAlive([this] { Synthesize(); }));
}

void SynthesizePanel::Synthesize() {
    const auto result = Ingredients().Perform();
    // Nothing has been used up in this case, so the slots are left as they are.
    if (!result) return;
    // Holds the result by value, since it runs from the save's callback, after this method has
    // returned.
    const auto reveal = WhileAlive([this, result] {
        Clear();
        ResourceManager::PlayUISound("ShowEquip");
        EquipCard::ShowOnTop(result);
    });
    // The ingredients are already used up when the save starts; the slots are cleared and the card
    // is shown only from its callback.
    DataManager::Instance()->SaveWithServerRetry([result, reveal] {
        Player::main().AddEquip(result, false);
        reveal();
    });
}

void SynthesizePanel::TouchedHelp() {
    ShowHelpAt(*help, Synthesis::Describe(), kRecipesWidth);
}
