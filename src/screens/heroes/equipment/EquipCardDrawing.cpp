// What the front of a card says.

#include <algorithm>

#include "core/app/ResourceManager.h"
#include "core/ui/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "model/Equip.h"
#include "model/Markup.h"
#include "screens/heroes/equipment/EquipActions.h"
#include "screens/heroes/equipment/EquipCard.h"
#include "screens/heroes/equipment/EquipRunePanel.h"
#include "screens/heroes/equipment/EquipTexts.h"

namespace {

constexpr Color kLineColor = Color::FromBytes(43, 36, 17);
constexpr Color kEnchantedLineColor = Color::FromBytes(58, 6, 97);
/// Chinese letters are taller, so their lines grow and overlap by this much.
constexpr float kChineseLineOverlap = 5;

// The row is the text's direct parent. Showing, moving and resizing a line all go through that
// node, so a text must stay directly under its row.
Node& RowOf(const Text& line) {
    return *line.node().Parent();
}

// Only gear has a grade title. A limited item adds its mark on a new line, so for a limited item
// that is not gear the first line stays empty.
std::string GradeText(const EquipBase& base) {
    std::string text = base.IsGear() ? EquipBase::GetGradeTitle(base.grade) : "";
    if (base.isLimited) text += "\n<color=#DBB460>" + Localization::Format("한정판") + "</color>";
    return text;
}

}  // namespace

// Applies to language codes that begin with "zh". A row 40 high becomes 45, and the spacing of -5
// puts the next row 40 further down, so the distance between lines equals the old height. It must
// run once for a card, because each run would add another 5 to the rows.
void EquipCard::OnCreated() {
    if (!Localization::localCode().starts_with("zh")) return;
    abilityLayoutGroup->SetSpacing(-kChineseLineOverlap);
    for (const auto& line : abilityTexts) {
        Box& row = *RowOf(*line).PeekBox();
        row.SetHeight(row.Size().y + kChineseLineOverlap);
    }
}

void EquipCard::UpdateUI() {
    const EquipBase& base = *equip->equipBase();
    const Color gradeColor = ResourceManager::gradeColors(base.grade);
    equipRunePanel->SetVisible(!hideOptionValue);
    const bool isDefective = EquipActions::IsDefective(equip);
    bugPanel->SetActive(isDefective);
    // The grade and the bug panel exclude each other: a defective item shows the panel in place of
    // its grade.
    gradeText->SetVisible(!isDefective);
    title->SetText(base.ColorName());
    level->SetText(EquipTexts::Level(*equip));
    hiddenLv->SetText(equip->isOldVersion() ? Localization::Format("골동품") : "");
    gradeText->SetText(GradeText(base));
    gradeText->SetColor(gradeColor);
    equippingText->SetActive(openType == OpenType::EquippingShow);
    weaponSpeedText->SetText(EquipTexts::WeaponSpeed(base));
    UpdateLines();
    equipImage->SetSprite(ResourceManager::GetEquipSprite(base));
    backImage->SetColor(gradeColor);
    // Only the hue changes. Each image keeps its own alpha, so parts of differing transparency
    // stay that way in the colour of the grade.
    for (const auto& image : frontBackImage) image->SetColor(gradeColor.WithAlpha(image->GetColor().a));
}

void EquipCard::UpdateLines() {
    for (const auto& header : abilityTitleTexts) header->SetVisible(false);
    for (const auto& line : abilityTexts) RowOf(*line).SetActive(false);

    const int passive = equip->equipBase()->passive;
    // Abilities beyond the number of texts are not drawn. The same index reads `abilityIcons`,
    // which therefore needs an entry for each text.
    const int lineCount = std::min(equip->GetBaseAbilityCount(), static_cast<int>(abilityTexts.size()));
    for (int index = 0; index < lineCount; ++index) {
        if (passive > 0 && index == 0) ShowHeader(0, Localization::Format("획득효과"));
        if (passive > 0 && index == passive) ShowHeader(1, Localization::Format("장착효과"));
        ShowLine(index);
    }
}

void EquipCard::ShowHeader(size_t index, const std::string& text) {
    Text& header = *abilityTitleTexts.at(index);
    header.SetText(text);
    header.SetVisible(true);
    header.node().SetAsLastSibling();
}

void EquipCard::ShowLine(int index) {
    const Color color = index == equip->enchantIndex ? kEnchantedLineColor : kLineColor;
    Text& line = *abilityTexts[index];
    line.SetText(LineText(index));
    line.SetColor(color);
    RowOf(line).SetActive(true);
    RowOf(line).SetAsLastSibling();

    const std::string& key = equip->abilityKeys[index];
    // The icon marks an ability that comes from a socket. An empty key is ruled out before the
    // item is asked about it.
    abilityIcons[index]->SetVisible(!key.empty() && equip->IsInsertedSocketAbility(key));
    abilityIcons[index]->SetColor(color);
}

// Whether a line is random is read from the definition, not from the item's own key, so an option
// keeps its mark after it has been rolled. With hidden values a random option gives a general
// label and a fixed one its name, each followed by a question mark.
std::string EquipCard::LineText(int index) const {
    const EquipBase& base = *equip->equipBase();
    const std::string& key = equip->abilityKeys[index];
    const bool isRandom = base.GetOptionKey(index) == Ability::kRandomKey;
    const std::string mark = isRandom ? RandomMark() : "";
    if (hideOptionValue) {
        return (isRandom ? Localization::Format("무작위 속성") : Ability::GetDisplayName(key)) + " ?" + mark;
    }
    const bool isSkin = base.type == EquipBase::Type::Skin;
    return Ability::GetDisplayText(key, equip->GetCalculatedValueSum(key), false, isSkin) + mark;
}
