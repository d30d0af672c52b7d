// What a row shows in each kind of list.

#include "battle/hud/BuyButton.h"
#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/CurrencyConverter.h"
#include "core/ui/Localization.h"
#include "engine/assets/Theme.h"
#include "engine/base/Numbers.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/Creature.h"
#include "model/Equip.h"
#include "model/UpgradeBase.h"
#include "screens/heroes/equipment/EquipActions.h"
#include "screens/heroes/equipment/EquipIcon.h"
#include "screens/heroes/equipment/EquipListItem.h"
#include "screens/heroes/equipment/EquipPrices.h"
#include "screens/heroes/equipment/EquipTexts.h"

namespace {

/// Darker, yet still set off from the page.
constexpr Color kUnavailableTint = Color::FromBytes(205, 205, 205);
// Marks the offers that are more than a plain level up: promotion and acquiring a pet.
constexpr Color kMilestoneTint = Color::FromBytes(255, 120, 120);
constexpr float kLevelUpWidth = 116;
constexpr float kPetLevelUpWidth = 150;

// Rounding comes before the choice of sign, so a change of 0.4 gives a plain "0" and never "+0".
// Going from 100 to 97.6 rounds to -2; the size is formatted without its sign, and the minus is
// put in front in the danger colour.
std::string PointChange(double before, double after) {
    const double change = RoundHalfEven(after - before);
    if (change == 0) return ColorExtension::ConvertColorText("0", Theme::ColorOf("gain"));
    const std::string size = CurrencyConverter::ToExtensionCurrencyString(std::abs(change));
    return change > 0 ? ColorExtension::ConvertColorText("+" + size, Theme::ColorOf("gain"))
                      : ColorExtension::ConvertColorText("-" + size, Theme::ColorOf("danger"));
}

// Gives the limited edition mark with the last day in brackets; a sale that ends on 5 March shows
// 03.05.
std::string SaleEnd(const EquipBase& base) {
    const std::string until = Localization::Format("{0}일까지 판매", FormatDate(base.saleTime, "MM.dd"));
    return FormatText("<color=#DBB460>{0} ({1})</color>", Localization::Format("한정판"), until);
}

}  // namespace

void EquipListItem::UpdateUI() {
    // A row without an item has nothing to draw, and everything below reads `equip`.
    if (!equip) return;
    if (!isInit) Init();
    equipIcon->Init(equip, [this] { TouchedEvent(); });
    // Items worn by any hero and pets not yet acquired get the darker background.
    const bool isAvailable = equip->equipHeroId == 0 && IsOwned();
    backgroundImage->SetColor(Theme::ColorOf("row") * (isAvailable ? Color::White() : kUnavailableTint));
    title->SetColor(ResourceManager::gradeColors(equip->equipBase()->grade));

    const bool isOpen = equip->isOpen;
    const bool isManaged = isOpen && listType == ListType::Manage;
    const bool isForSale = isOpen && listType == ListType::Store;
    // Set before the level up button, whose visibility reads this image's. It marks the item that
    // the hero of an `Equipping` list already wears.
    selectionImage->SetVisible(isOpen && IsOnTarget());
    // Both flags need an opened item, so an unopened one keeps this button in every kind of list,
    // where it serves to open it.
    equipButton->SetVisible(!isManaged && !isForSale);
    descriptionPanel->SetActive(isForSale || (isOpen && cloneCreature));
    buyButton->SetVisible(isForSale);
    levelUpButton->SetVisible((isManaged && !equip->isKingdom) || selectionImage->IsVisible());
    // Pets have no disassembly button, but any kingdom item shows it, disabled, as a label for
    // what it is.
    disassemblyButton->SetVisible(isManaged && (equip->isKingdom || equip->equipBase()->type != EquipBase::Type::Pet));
    // Runs after all visibility is settled, because `ShowOpened` fills in only the controls that
    // are visible.
    if (isOpen) {
        ShowOpened();
    } else {
        ShowUnopened();
    }
}

void EquipListItem::ShowUnopened() {
    // Only the grade is given away; the item's name stays hidden until it is opened.
    title->SetText(Localization::Format("신규 {0} 장비", EquipBase::GetGradeTitle(equip->equipBase()->grade)));
    equippingText->SetVisible(false);
    equipButtonText->SetText(Localization::Format("오픈"));
}

void EquipListItem::ShowOpened() {
    const EquipBase& base = *equip->equipBase();
    // A pet in the shop is sold as pieces, so its title names the bundle and not the pet.
    const bool sellsPieces = listType == ListType::Store && base.type == EquipBase::Type::Pet;
    title->SetText(sellsPieces ? PetPieces().GetColorTitle() : base.name);
    equippingText->SetText(Subtitle());
    equippingText->SetVisible(!equippingText->GetText().empty());

    if (equipButton->IsVisible()) UpdateEquipButton();
    if (descriptionPanel->IsActiveSelf()) UpdateDescription();
    if (disassemblyButton->IsVisible()) UpdateDisassemblyButton();
    if (levelUpButton->IsVisible()) UpdateLevelUpButton();
}

// The title, the purchase question and the delivery all take their bundle from here, so they agree
// on its size.
Jewel EquipListItem::PetPieces() const {
    const EquipBase& base = *equip->equipBase();
    return Jewel(Jewel::Type::PetPiece, base.GetPetCode(), base.buyUpgradeBase()->GetValue(), "StoreBuy");
}

std::string EquipListItem::Subtitle() const {
    const EquipBase& base = *equip->equipBase();
    const bool isInStore = listType == ListType::Store;
    std::string text;
    // The first match wins: wearer, then not acquired, then restriction. The worn item of an
    // `Equipping` list skips its wearer, who is the hero being equipped.
    if (const auto wearer = IsOnTarget() ? nullptr : equip->equipHero()) {
        text = FormatText("{0} <color=#EEEEEE>{1}</color>", "", wearer->userName);
    } else if (!isInStore && !IsOwned()) {
        text = Localization::Format("[미획득]");
    } else {
        text = EquipTexts::Restriction(base);
    }
    // The line break goes in only after other text; otherwise the sale date would start with a
    // blank line.
    if (isInStore && base.isLimited) text += (text.empty() ? "" : "\n") + SaleEnd(base);
    return text;
}

void EquipListItem::UpdateEquipButton() {
    // `Selection` is tested first; of the rest, only an item that the hero already wears offers to
    // take it off.
    const char* caption = listType == ListType::Selection ? "선택" : IsOnTarget() ? "해제" : "장착";
    equipButtonText->SetText(Localization::Format(caption));
}

void EquipListItem::UpdateDescription() {
    if (cloneCreature) {
        // The item goes onto the copy, so the hero's own points stay as they were for the
        // comparison. If attack is 120 on the hero and 135 on the copy, the row shows a gain of
        // 15. `targetCreature` must be set whenever there is a copy.
        cloneCreature->TestEquipChange(equip, equip->equipBase()->type);
        offensiveText->SetText(PointChange(targetCreature->offensivePoint, cloneCreature->offensivePoint));
        defenceText->SetText(PointChange(targetCreature->defencePoint, cloneCreature->defencePoint));
        exploreText->SetText(PointChange(targetCreature->explorePoint, cloneCreature->explorePoint));
        return;
    }
    // Gear is rolled anew when it is bought.
    const auto lineCount = [this](Ability::PointType type) {
        return equip->equipBase()->IsGear() ? "?" : std::to_string(equip->abilityPointCounts[type]);
    };
    offensiveText->SetText(lineCount(Ability::PointType::Attack));
    defenceText->SetText(lineCount(Ability::PointType::Defence));
    exploreText->SetText(lineCount(Ability::PointType::Explore));
}

void EquipListItem::UpdateDisassemblyButton() {
    // Kingdom items and worn items cannot be disassembled. Disabling the button also stops the
    // hold, since `DownDisassemblyEvent` checks it, and the hint to hold goes with it.
    const bool isFree = !equip->isKingdom && equip->equipHeroId == 0;
    disassemblyButtonText->SetText(Localization::Format(isFree ? "분해" : equip->isKingdom ? "왕국" : "장착중"));
    disassemblyButton->SetInteractable(isFree);
    holdHint->SetVisible(isFree);
}

void EquipListItem::UpdateLevelUpButton() {
    const auto offer = [this](const char* caption, Color tint, EquipPrices::Price price, auto action) {
        levelUpButton->titleText->SetText(Localization::Format(caption));
        levelUpButton->SetTint(tint);
        // The price belongs to the present item, but the handler is bound to the row and reads
        // `equip` when it runs. The two match only if every change of item is followed by
        // `UpdateUI`.
        levelUpButton->Init(std::move(price), std::bind_front(action, this));
    };
    levelUpButton->box().SetWidth(equip->equipBase()->type == EquipBase::Type::Pet ? kPetLevelUpWidth : kLevelUpWidth);
    // One button serves three offers, and the order decides. Promotion takes the place of a level
    // up when it is possible, and a pet that is not owned must be acquired before it can be
    // levelled.
    if (EquipActions::CanPromote(*equip)) {
        offer("승급", kMilestoneTint, EquipPrices::Promotion(*equip), &EquipListItem::Promote);
    } else if (!IsOwned()) {
        offer("획득", kMilestoneTint, EquipPrices::PetAcquisition(*equip), &EquipListItem::AcquirePet);
    } else {
        offer("강화", Color::White(), EquipPrices::LevelUp(*equip), &EquipListItem::LevelUp);
    }
}
