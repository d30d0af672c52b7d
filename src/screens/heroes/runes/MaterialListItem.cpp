/*
 * Shows how many pieces of one material the player owns in each grade and lets them be turned into
 * others. Below the top grade a touch combines pieces at once into one of the next grade; at the
 * top grade it asks first, then trades them for random other kinds. The counts follow the player's
 * material event, so the conversions don't redraw the row themselves.
 */
#include "screens/heroes/runes/MaterialListItem.h"

#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Markup.h"
#include "model/Material.h"
#include "model/RowQueries.h"
#include "player/Player.h"

REGISTER_COMPONENT(MaterialListItem);

namespace {

constexpr int kPiecesPerTrade = 4;

// Takes the pieces of one grade and gives a single piece of the next. The caller makes sure that
// enough are owned and that a higher grade exists.
void Combine(const std::string& code, int grade, int needed) {
    Player& player = Player::main();
    player.AddMaterial(Material::GetFullCode(code, grade), -needed, "Mrg");
    player.AddMaterial(Material::GetFullCode(code, grade + 1), 1, "Mrg");
    Player::UpdatedNoticePanelEvent("EventNewUser.MaterialSynthesis", 1);
}

void Trade(const std::string& code, int needed) {
    Player& player = Player::main();
    player.AddMaterial(Material::GetFullCode(code, Material::kMaxGrade), -needed, "Chg");
    std::vector<std::string> others;
    for (int number = 1; number <= Material::kKindCount; ++number) {
        others.push_back(Material::GetCodeFromNumber(number));
    }
    // The traded kind is left out of the draw, so a trade can't give back what was paid.
    std::erase(others, code);
    for (int piece = 0; piece < kPiecesPerTrade; ++piece) {
        player.AddMaterial(Material::GetFullCode(TakeRandom(others), Material::kMaxGrade), 1, "Chg");
    }
}

}  // namespace

Handle<MaterialListItem> MaterialListItem::Create(std::string code, const Handle<Node>& parent) {
    const auto item = Instantiate<MaterialListItem>("Prefabs/UI/MaterialListItem", parent);
    item->Init(std::move(code));
    return item;
}

void MaterialListItem::Bind(Binder& bind) {
    bind.Field("title", title);
    bind.Field("iconImages", iconImages);
    bind.Field("texts", texts);
    bind.Field("buttons", buttons);
    bind.Handler("TouchedUpgradeButton", &MaterialListItem::TouchedUpgradeButton);
}

void MaterialListItem::OnActivated() {
    Listen(Player::UpdatedMaterialEvent, &MaterialListItem::UpdatedMaterialEvent);
}

// The code must be set before UpdateUI or a material event, as both use it to find this row's
// material.
void MaterialListItem::Init(std::string materialCode) {
    code = std::move(materialCode);
    node().name = "Material" + code;
    title->SetText(Material::GetName(code));
}

void MaterialListItem::UpdateUI() {
    for (int index = 0; index < std::ssize(upgradeValues); ++index) {
        // Images, texts, buttons and needed amounts share one index, where 0 stands for the lowest
        // grade.
        const int grade = Material::kMinGrade + index;
        const std::string fullCode = Material::GetFullCode(code, grade);
        const int owned = Player::main().GetMaterial(fullCode);
        const int needed = upgradeValues[index];
        const std::string gradeHex = ColorExtension::ConvertToHex(ResourceManager::gradeColors(grade));

        iconImages[index]->SetSprite(ResourceManager::GetMaterialSprite(fullCode));
        // The owned count turns grey while it is short; the needed count keeps the grade's colour.
        // With 5 needed, 4 is grey and the button is off, while 5 is coloured and the button on.
        texts[index]->SetText(FormatText("<color={0}>{1}</color><color={2}>/{3}</color>",
                                         owned < needed ? kGreyHex : std::string_view(gradeHex), owned, gradeHex,
                                         needed));
        buttons[index]->SetInteractable(owned >= needed);
    }
}

void MaterialListItem::UpdatedMaterialEvent(const std::string& fullcode, double /*count*/) {
    // The event names a full code with its grade, and a change in any grade of this kind redraws
    // the whole row.
    if (Material::GetCodeFromFullCode(fullcode) == code) UpdateUI();
}

void MaterialListItem::TouchedUpgradeButton(int index) {
    const int grade = Material::kMinGrade + index;
    const int needed = upgradeValues.at(index);
    // The amount is checked again here and not left to the button's state. The flag also blocks
    // combining in this row while its trade question is open, so the pieces asked about aren't
    // spent meanwhile by another touch on it.
    if (isTouchedProgress || Player::main().GetMaterial(Material::GetFullCode(code, grade)) < needed) return;
    if (grade < Material::kMaxGrade) {
        Combine(code, grade, needed);
    } else {
        AskToTrade(needed);
    }
}

void MaterialListItem::AskToTrade(int needed) {
    // Set before the question opens and cleared by either answer; if a refusal left it set, the
    // row's buttons would stop working.
    isTouchedProgress = true;
    const std::string piece = Material(code, Material::kMaxGrade, 0, "").GetColorTitle();
    const std::string question = Localization::Format("{0} {1}개를 합성하여\n무작위 동급 재료 {2}개를 만드시겠습니까?",
                                                      piece, needed, kPiecesPerTrade);
    // The callback uses this row's members, so it is bound to the row's lifetime.
    QZMsgBox::ShowOkCancel(question, "", WhileAlive([this, needed](bool ok) {
                               isTouchedProgress = false;
                               if (ok) Trade(code, needed);
                           }));
}
