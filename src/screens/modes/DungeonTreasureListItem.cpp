/*
 * Fills a pooled row with one hidden dungeon and starts its fight. Create builds the stage before
 * the node is activated, since activation draws from it, and a change in one of the needed
 * materials redraws the row. The stock of materials decides whether the button can be pressed; a
 * touch then asks Refusal about bag space and pet pieces before the stage goes to BattleField.
 */
#include "screens/modes/DungeonTreasureListItem.h"

#include <limits>

#include "battle/field/BattleField.h"
#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/PoolingSystem.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/EquipBase.h"
#include "model/EquipDice.h"
#include "model/Material.h"
#include "model/RuneBase.h"
#include "model/RuneDice.h"
#include "player/Player.h"
#include "player/stage/Dungeon.h"
#include "player/stage/Stage.h"

REGISTER_COMPONENT(DungeonTreasureListItem);

namespace {

constexpr const char* kShortColor = "#777777";

// Equipment and rune dice are the rewards counted against the bag. The casts give null for other
// kinds of treasure.
bool TakesRoom(const Treasure& reward) {
    return dynamic_cast<const EquipDice*>(&reward) || dynamic_cast<const RuneDice*>(&reward);
}

bool IsPetPiece(const Treasure& reward) {
    const auto* jewel = dynamic_cast<const Jewel*>(&reward);
    return jewel && jewel->type == Jewel::Type::PetPiece;
}

}  // namespace

Handle<DungeonTreasureListItem> DungeonTreasureListItem::Create(std::shared_ptr<Dungeon> dungeon,
                                                                const Handle<Node>& parent) {
    const auto item =
        PoolingSystem::Instance()->InstantiateAPS<DungeonTreasureListItem>("DungeonTreasureListItem", false);
    // Built before the move below, which leaves the dungeon pointer empty.
    item->stage = dungeon->CreateStage();
    item->dungeon = std::move(dungeon);
    item->node().SetParent(parent);
    // Activated last, because OnActivated calls UpdateUI, which draws nothing without a stage.
    item->node().SetActive(true);
    return item;
}

void DungeonTreasureListItem::Bind(Binder& bind) {
    bind.Field("title", title);
    bind.Field("description", description);
    bind.Field("iconImage", iconImage);
    bind.Field("iconFrame", iconFrame);
    bind.Field("openButton", openButton);
    bind.Field("openButtonText", openButtonText);
    bind.Field("materialImages", materialImages);
    bind.Field("materialTexts", materialTexts);
    bind.Handler("TouchedOpenButton", &DungeonTreasureListItem::TouchedOpenButton);
}

void DungeonTreasureListItem::OnActivated() {
    UpdateUI();
    Listen(Player::UpdatedMaterialEvent, [this](const std::string& code, double) {
        // Changes to materials that this stage doesn't need are ignored.
        if (stage && std::ranges::count(stage->needMaterialCodes, code) > 0) UpdateUI();
    });
}

void DungeonTreasureListItem::UpdateUI() {
    // ShowReward takes the first reward, so a stage without one can't be drawn.
    if (!stage || stage->rewardTreasures.empty()) return;
    title->SetText(stage->GetFullTitle());
    ShowReward();
    ShowMaterials();
    UpdateButton();
}

void DungeonTreasureListItem::ShowReward() {
    const std::shared_ptr<Treasure>& reward = stage->rewardTreasures.front();
    description->SetColor(reward->GetColor());
    if (const auto* dice = dynamic_cast<const EquipDice*>(reward.get())) {
        // The sprite's name joins the stage type and the dice type with an underscore, so renaming
        // a value of either enum breaks the lookup.
        iconImage->SetSprite(
            ResourceManager::menuIcons.GetSprite(EnumName(stage->stageType) + "_" + EnumName(dice->type)));
        iconFrame->SetColor(reward->GetColor());
        description->SetText(Localization::Format("보상 : {0}", reward->GetTitle()));
    } else if (const auto* runes = dynamic_cast<const RuneDice*>(reward.get())) {
        // Rune dice are pictured by the pet piece of the first boss. This piece serves only for
        // its icon and colour and is not paid out; the stage must have at least one boss code.
        Jewel piece(Jewel::Type::PetPiece, stage->bossCodes.at(0), 1);
        iconImage->SetSprite(piece.GetIconSprite());
        iconFrame->SetColor(piece.GetColor());
        std::string text = Localization::Format(
            "보상 : {0}", Localization::Format("{0} {1}개", reward->GetTitle(), stage->rewardTreasures.size()));
        const auto available = RuneBase::GetAvailableRuneBase(runes->stage, 0, std::numeric_limits<int>::max());
        // The first and last entries are shown as the ends of the range, so the text relies on the
        // order of the list. An empty list has no ends, and the range is left out.
        if (!available.empty()) {
            text +=
                Localization::Format("({0}~{1})", available.front()->GetColorName(), available.back()->GetColorName());
        }
        description->SetText(text);
    } else {
        iconImage->SetSprite(reward->GetIconSprite());
        description->SetText(Localization::Format("보상 : {0}", reward->GetTitle()));
    }
}

void DungeonTreasureListItem::ShowMaterials() {
    const Player& player = Player::main();
    const auto& codes = stage->needMaterialCodes;
    // Visibility is set for used and unused slots alike, since a pooled row may still show the
    // materials of its former dungeon. With 2 codes and 3 slots, the third is hidden.
    for (size_t slot = 0; slot < materialImages.size() && slot < materialTexts.size(); ++slot) {
        const bool isUsed = slot < codes.size();
        materialImages[slot]->SetVisible(isUsed);
        materialTexts[slot]->SetVisible(isUsed);
        if (!isUsed) continue;
        const std::string& code = codes[slot];
        const int owned = player.GetMaterial(code);
        const std::string gradeColor =
            ColorExtension::ConvertToHex(ResourceManager::gradeColors(Material::GetGradeFromFullCode(code)));
        materialImages[slot]->SetSprite(ResourceManager::GetMaterialSprite(code));
        // Only the owned amount changes colour: 3 owned of 5 needed gives a grey 3 before a /5 in
        // the grade's colour, while 5 of 5 has the grade's colour throughout.
        materialTexts[slot]->SetText(FormatText("<color={0}>{1}</color><color={2}>/{3}</color>",
                                                owned < stage->needMaterialCount ? kShortColor : gradeColor, owned,
                                                gradeColor, stage->needMaterialCount));
    }
}

void DungeonTreasureListItem::UpdateButton() {
    const Player& player = Player::main();
    // The same count is needed of each material: with a need of 5, owning 5 and 4 is not enough.
    // An empty list of codes passes, so a dungeon without materials can be entered.
    const bool isEnough = std::ranges::all_of(stage->needMaterialCodes, [&](const std::string& code) {
        return player.GetMaterial(code) >= stage->needMaterialCount;
    });
    openButton->SetInteractable(isEnough);
    openButtonText->SetText(isEnough ? Localization::Format("입장") : Localization::Format("재료부족"));
}

std::string DungeonTreasureListItem::Refusal() const {
    const auto& rewards = stage->rewardTreasures;
    // Two rune dice and a jewel ask for 2 places, because the jewel takes no room.
    const auto room = std::ranges::count_if(rewards, [](const auto& reward) { return TakesRoom(*reward); });
    if (!Player::main().IsEquipSpace(static_cast<int>(room))) {
        return Localization::Format("장비가방이 가득 찼습니다. 필요없는 장비를 분해해주세요");
    }
    const bool givesPieces = std::ranges::any_of(rewards, [](const auto& reward) { return IsPetPiece(*reward); });
    // Pieces matter only in a pet dungeon that pays them, where the dungeon's code also names the
    // pet. If no pet is found for the code, the entry is not refused.
    if (dungeon->type == Dungeon::Type::Pet && givesPieces) {
        const auto pet = EquipBase::GetPetBase(dungeon->code);
        if (pet && pet->IsFullPetPiece()) {
            return Localization::Format("{0} 조각은 더이상 보유할 수 없습니다.", pet->ColorName());
        }
    }
    return "";
}

void DungeonTreasureListItem::TouchedOpenButton() {
    // Asked at the touch, because the listener redraws the row when materials change, not when the
    // bag fills up.
    if (const std::string refusal = Refusal(); !refusal.empty()) {
        QZMsgBox::Show(refusal, "");
        return;
    }
    // The field takes the materials only when the dungeon is won.
    BattleField::Instance()->StartStage(stage);
}
