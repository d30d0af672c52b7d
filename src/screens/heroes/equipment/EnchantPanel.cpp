/*
 * Runs the page on which a player picks an item, picks one of its lines and pays to have it
 * rerolled. Choose sets the item and resets the line, and UpdateUI redraws the page from these
 * two. An enchant goes from TouchedEnchantButton through a question to Enchant, which rolls the
 * candidates, saves the payment and then hands over to OfferCandidates. The item's line changes
 * only there, after a candidate is accepted; until then the rolling is done on deep copies.
 */
#include "screens/heroes/equipment/EnchantPanel.h"

#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "core/ui/SimpleInfoPopup.h"
#include "engine/assets/Theme.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Equip.h"
#include "model/Markup.h"
#include "model/RowQueries.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "screens/Dialogs.h"
#include "screens/heroes/equipment/EnchantConfirmPanel.h"
#include "screens/heroes/equipment/EnchantSelectionPanel.h"

REGISTER_COMPONENT(EnchantPanel);

namespace {

constexpr int kLowestGrade = 3;
constexpr int kCandidateCount = 2;

bool IsSkin(const Equip& equip) {
    return equip.equipBase()->type == EquipBase::Type::Skin;
}

std::string LineText(const Equip& equip, int line) {
    return Ability::GetDisplayText(equip.abilityKeys[line], equip.calculatedAbilityValues[line], false, IsSkin(equip));
}

std::string RuneRefusal() {
    return Localization::Format("룬으로 강화된 속성은 마법 부여가 불가능합니다.");
}

/// Copies of the item, each with the line rolled afresh; their keys differ whenever there is a choice.
Rows<Equip> RollCandidates(const Equip& equip, int line) {
    // Needs at least one key, which TouchedEnchantButton checks. From keys A, B and C, a first
    // pick of B leaves A and C for the second; a sole key stays in the list, so both candidates
    // get it and can differ only in value.
    std::vector<std::string> keys = equip.GetDiceOptionKeys(line);
    Rows<Equip> candidates;
    while (candidates.size() < kCandidateCount) {
        // A copy, not a reference, since the erase below would destroy the string it names.
        const std::string key = keys[Random::Index(keys.size())];
        if (keys.size() > 1) std::erase(keys, key);
        Equip& copy = *candidates.emplace_back(equip.DeepCopy<Equip>());
        copy.ThrowDiceOption(line, key, false);
        // LineText shows the calculated value, so it must be brought up to date with the roll.
        copy.CalculateAbility();
    }
    return candidates;
}

void OfferCandidates(const std::shared_ptr<Equip>& equip, int line, const Rows<Equip>& candidates) {
    std::vector<std::string> texts;
    for (const auto& candidate : candidates) texts.push_back(LineText(*candidate, line));
    ResourceManager::PlayUISound("ShowEquip");
    // The lambda holds its own copies of the item pointer, line and candidates, because it runs
    // after this function has returned. Texts and candidates share one order, so the index fits
    // both.
    EnchantConfirmPanel::Show(LineText(*equip, line), texts, [=](int index) {
        if (index == EnchantConfirmPanel::kRefused) return;
        // What is taken over is the raw value, not the calculated one that the panel displayed.
        equip->EnchantOption(line, candidates[index]->abilityKeys[line], candidates[index]->abilityValues[line]);
        Player::UpdatedNoticePanelEvent("EventNewUser.EquipmentInsertMagic", 1);
        DataManager::Instance()->SaveWithServer(true, true);
    });
}

/// A line of text for each key that the option can take, with its worst and best roll.
std::string DescribeResults(const Equip& equip, int line) {
    // The trial values go into a copy, so looking at the range does not alter the item.
    const auto copy = equip.DeepCopy<Equip>();
    const auto valueAt = [&](const std::string& key, float range) {
        copy->ChangeOption(line, key, copy->ThrowDiceOptionValue(line, key, range));
        return Ability::GetDisplayValue(key, copy->calculatedAbilityValues[line], false, IsSkin(equip));
    };
    std::string text;
    for (const std::string& key : equip.GetDiceOptionKeys(line)) {
        const std::string low = valueAt(key, equip.GetOptionRangeMin(false));
        const std::string high = valueAt(key, equip.GetOptionRangeMax(false));
        // Ends of 10 and 20 read as 10~20, while two equal texts of 15 appear once as 15.
        text += Ability::GetDisplayName(key) + " " + (low == high ? low : low + "~" + high) + "\n";
    }
    return text;
}

}  // namespace

bool EnchantPanel::FilterEquip(const Equip& equip) {
    const EquipBase& base = *equip.equipBase();
    return !equip.isKingdom && base.grade >= kLowestGrade && base.type != EquipBase::Type::Pet;
}

void EnchantPanel::Bind(Binder& bind) {
    CraftingPage::Bind(bind);
    bind.Field("optionButtons", optionButtons);
    bind.Field("optionTexts", optionTexts);
    bind.Field("optionRuneIcons", optionRuneIcons);
    bind.Field("optionInfoTriggers", optionInfoTriggers);
    bind.Field("noEquipPanel", noEquipPanel);
    bind.Field("selectionBox", selectionBox);
    bind.Field("selectOptionText", selectOptionText);
    bind.Field("materialIcon", materialIcon);
    bind.Field("materialText", materialText);
    bind.Field("enchantButton", enchantButton);
    bind.Field("enchantButtonText", enchantButtonText);
    bind.Handler("TouchedSelectionEquipButton", &EnchantPanel::TouchedSelectionEquipButton);
    bind.Handler("TouchedOptionButton", &EnchantPanel::TouchedOptionButton);
    bind.Handler("TouchedOptionInfoButton", &EnchantPanel::TouchedOptionInfoButton);
    bind.Handler("TouchedEnchantButton", &EnchantPanel::TouchedEnchantButton);
}

void EnchantPanel::OnActivated() {
    Choose(nullptr);
    Listen(Player::UpdatedEquipEvent, &EnchantPanel::UpdatedEquipEvent);
    Listen(Player::UpdatedMaterialEvent, &EnchantPanel::UpdateUI);
}

void EnchantPanel::Choose(std::shared_ptr<Equip> item) {
    HideCard();
    equip = std::move(item);
    // The new item may have fewer lines than the old one, so the index must not carry over.
    selectOptionIndex = 0;
    if (equip) ShowCard(equip);
    // OnDeactivated comes through here too, so the redraw depends on the page being active.
    if (IsActive()) UpdateUI();
}

void EnchantPanel::UpdatedEquipEvent(const std::shared_ptr<Equip>& changed) {
    if (changed == equip) UpdateUI();
}

void EnchantPanel::UpdateUI() {
    const bool hasItem = equip != nullptr;
    for (int index = 0; index < std::ssize(optionButtons); ++index) UpdateOptionRow(index);
    noEquipPanel->SetActive(!hasItem);
    selectionBox->SetActive(hasItem);
    selectOptionText->SetVisible(hasItem);
    materialIcon->SetVisible(hasItem);
    materialText->SetVisible(hasItem);
    // Everything below dereferences the item, so the empty page ends here with the button off.
    if (!hasItem) {
        enchantButton->SetInteractable(false);
        enchantButtonText->SetText(Localization::Format("마법부여"));
        return;
    }

    // An item already enchanted is bound to that line, whatever was tapped: with enchantIndex 2
    // the selection returns to 2, while a negative index leaves the choice free.
    if (equip->enchantIndex >= 0) selectOptionIndex = equip->enchantIndex;
    selectionBox->SetParent(&optionButtons.at(selectOptionIndex)->node());
    const bool hasMaterial = UpdateMaterial();
    const bool isBoosted = IsBoostedByRune(selectOptionIndex);
    // A line boosted by a rune turns the button off but does not change its label;
    // selectOptionText gives the reason instead.
    enchantButton->SetInteractable(hasMaterial && !isBoosted);
    enchantButtonText->SetText(Localization::Format(hasMaterial ? "마법부여" : "재료부족"));
    selectOptionText->SetText(isBoosted ? RuneRefusal() : Localization::Format("마법을 부여할 \n속성을 선택해 주세요"));
}

void EnchantPanel::UpdateOptionRow(int index) {
    Button& row = *optionButtons[index];
    row.SetVisible(equip && index < equip->GetBaseAbilityCount());
    if (!row.IsVisible()) return;

    // The definition tells whether the line is random; the item itself holds the key that was
    // rolled.
    const bool isRandom = equip->equipBase()->GetOptionKey(index) == Ability::kRandomKey;
    const bool isSelectable = equip->enchantIndex < 0 || equip->enchantIndex == index;
    optionTexts[index]->SetText(LineText(*equip, index) + (isRandom ? RandomMark() : ""));
    row.SetInteractable(isSelectable);
    optionInfoTriggers[index]->SetActive(isSelectable);
    optionRuneIcons[index]->SetActive(IsBoostedByRune(index));
}

bool EnchantPanel::UpdateMaterial() {
    const auto material = equip->GetEnchantMaterial();
    const int have = Player::main().GetMaterial(material->GetFullCode());
    const int need = equip->GetEnchantMaterialCount();
    // With 3 owned and 5 needed the count turns grey, the text ends in 3/5 and the result is
    // false; exactly 5 is enough.
    const std::string haveHex =
        have < need ? std::string(kGreyHex) : ColorExtension::ConvertToHex(material->GetColor());
    materialIcon->SetSprite(material->GetIconSprite());
    materialText->SetText(material->GetTitle() + FormatText("\n<color={0}>{1}</color>/{2}", haveHex, have, need));
    materialText->SetColor(material->GetColor());
    return have >= need;
}

bool EnchantPanel::IsBoostedByRune(int index) const {
    return equip->IsInsertedSocketAbility(equip->abilityKeys.at(index));
}

void EnchantPanel::TouchedSelectionEquipButton() {
    using enum EquipBase::Type;
    EnchantSelectionPanel::Show(FilterEquip, {Wpn, Arm, Acc, Skin},
                                WhileAlive([this](std::shared_ptr<Equip> item) { Choose(std::move(item)); }));
}

void EnchantPanel::TouchedOptionButton(int index) {
    selectOptionIndex = index;
    UpdateUI();
}

void EnchantPanel::TouchedOptionInfoButton(int index) {
    SimpleInfoPopup::Instance()->Show(optionButtons[index]->node().Position(), {},
                                      Localization::Format("마법부여 효과"), DescribeResults(*equip, index),
                                      Theme::ColorOf("enchant"), kHelpWidth);
}

void EnchantPanel::TouchedEnchantButton() {
    const int line = selectOptionIndex;
    const size_t keyCount = equip->GetDiceOptionKeys(line).size();
    // A skin's values are not rolled, so only another key could change its line.
    if (keyCount == 0 || (keyCount == 1 && IsSkin(*equip))) {
        QZMsgBox::Show(Localization::Format("선택된 속성은 마법부여가 불가능합니다."));
    } else if (IsBoostedByRune(line)) {
        QZMsgBox::Show(RuneRefusal());
    } else {
        const std::string name = Ability::GetDisplayName(equip->abilityKeys[line]);
        // Item and line are captured now, so the answer applies to what the question named, even
        // if the selection changes meanwhile.
        AskFirst(Localization::Format("'{0}'속성에\n마법부여를 하시겠습니까?", name),
                 WhileAlive([this, item = equip, line] { Enchant(item, line); }));
    }
}

void EnchantPanel::Enchant(std::shared_ptr<Equip> item, int line) {
    // Rolled once, before the save begins, so the candidates offered later are these and no second
    // roll takes place.
    const Rows<Equip> candidates = RollCandidates(*item, line);
    // The count belongs to the item and goes up whether or not the page is still there; only the
    // redraw is tied to the page.
    const auto pay = [item, refresh = WhileAlive([this] { UpdateUI(); })] {
        item->EnchantCountUp();
        refresh();
    };
    DataManager::Instance()->SaveWithServerRetry(pay, WhileAlive([=] { OfferCandidates(item, line, candidates); }));
}

void EnchantPanel::TouchedHelp() {
    ShowHelpAt(
        *help,
        Localization::Format(
            "장비당 1개의 속성에만 마법을 부여할 수 있습니다. 고정 속성은 수치가 재조정 되며 무작위 속성(*)은 다른 속성으로 "
            "변경될 수 있습니다."));
}
