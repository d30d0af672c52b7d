/*
 * Shows one item as a card that can lie face down, turn over, react to changes of its item and
 * fade out. Create looks in shownEquipCards for a card of the same item and parent before it makes
 * a new one; activation then leads to Init, which draws the card and starts its animation. From
 * there Touched, Update and the back key drive it. Hide takes it out of the map before the fade,
 * so that a fading card is not handed out again.
 */
#include "screens/heroes/equipment/EquipCard.h"

#include <fmt/format.h>

#include "core/app/ResourceManager.h"
#include "core/ui/Localization.h"
#include "core/ui/SimpleInfoPopup.h"
#include "core/ui/UIOver.h"
#include "engine/animation/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Input.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "model/Equip.h"
#include "player/Player.h"
#include "screens/Dialogs.h"
#include "screens/heroes/equipment/EquipActions.h"
#include "screens/heroes/equipment/EquipRunePanel.h"
#include "screens/heroes/equipment/EquipTexts.h"

REGISTER_COMPONENT(EquipCard);

namespace {

// For so long after it appears, and after its item changes, a tap elsewhere does not hide the card.
constexpr float kShowGraceSeconds = 0.3f;
constexpr float kEffectGraceSeconds = 0.5f;
/// Over the field, the card stands between the stage's title and the tip line, from the top of the screen.
constexpr Vec2 kScreenTop{0.5f, 1.0f};
constexpr float kBelowTitle = 66;
constexpr float kAboveTipLine = 474;

// What the owner of a defective item is given.
constexpr int kRerollDiamonds = 2000;
constexpr int kDisassemblyDiamonds = 3200;
constexpr int kDisassemblyStones = 900;

std::string ReuseKey(const Equip& equip, const Handle<Node>& parent) {
    // Item 12 under two parents gives two keys, so each place can have its own card for it.
    return fmt::format("{}_{}", equip.id, std::hash<Node*>()(parent.Get()));
}

void Compensate(const Equip& equip, int count, Jewel::Type currency) {
    Player::main().AddJewel(count, currency, "", "BugRwd_" + std::to_string(equip.equipBase()->grade));
}

}  // namespace

Handle<EquipCard> EquipCard::Create(std::shared_ptr<Equip> equip, Vec2 positionRate, const Handle<Node>& parent,
                                    OpenType openType, bool hideInteraction, bool hideOptionValue) {
    // Handles of destroyed cards must go before the search, which could otherwise return one.
    std::erase_if(shownEquipCards, [](const auto& entry) { return !entry.second; });
    const std::string key = ReuseKey(*equip, parent);
    // A card found here is returned as it stands; the position, open type and flags of this call
    // are not applied to it.
    if (const auto shown = shownEquipCards.find(key); shown != shownEquipCards.end()) return shown->second;

    const auto card = Instantiate<EquipCard>("Prefabs/UI/EquipCard", parent, false);
    shownEquipCards[key] = card;
    card->reuseKey = key;
    card->box().SetAnchoredPosition(positionRate * card->box().Size());
    card->equip = std::move(equip);
    card->openType = openType;
    card->isFaceDown = openType == OpenType::CloseShow;
    card->hideInteraction = hideInteraction;
    card->hideOptionValue = hideOptionValue;
    card->ignoreHideInSeconds = kShowGraceSeconds;
    // Last, because activation runs Init, which reads the fields set above.
    card->SetVisible(true);
    return card;
}

Handle<EquipCard> EquipCard::ShowOnTop(std::shared_ptr<Equip> equip, float xPositionRate, OpenType openType,
                                       bool hideInteraction, bool hideOptionValue) {
    const auto card = Create(std::move(equip), {xPositionRate, 0}, UIOver::Instance()->defaultTop, openType,
                             hideInteraction, hideOptionValue);
    card->box().SetAnchors(kScreenTop, kScreenTop);
    const float height = card->box().Size().y;
    // The band is 474 - 66 = 408 high: a card of 816 is halved, while one of 300 keeps its size,
    // as the scale stops at 1.
    const float scale = std::min(1.0f, (kAboveTipLine - kBelowTitle) / height);
    card->node().SetLocalScale({scale, scale});
    // Keeps the x that Create set; y becomes -270, midway between 66 and 474 below the top.
    card->box().SetAnchoredPosition({card->box().AnchoredPosition().x, -(kBelowTitle + kAboveTipLine) / 2});
    return card;
}

void EquipCard::HideOnTop(const Equip& equip) {
    // Must build its key with the same parent as ShowOnTop, or the card would not be found.
    const auto shown = shownEquipCards.find(ReuseKey(equip, UIOver::Instance()->defaultTop));
    if (shown != shownEquipCards.end() && shown->second) shown->second->Hide(true);
}

void EquipCard::Bind(Binder& bind) {
    bind.Field("equipRunePanel", equipRunePanel);
    bind.Field("title", title);
    bind.Field("abilityTitleTexts", abilityTitleTexts);
    bind.Field("abilityTexts", abilityTexts);
    bind.Field("abilityIcons", abilityIcons);
    bind.Field("abilityLayoutGroup", abilityLayoutGroup);
    bind.Field("level", level);
    bind.Field("equippingText", equippingText);
    bind.Field("weaponSpeedText", weaponSpeedText);
    bind.Field("gradeText", gradeText);
    bind.Field("hiddenLv", hiddenLv);
    bind.Field("equipImage", equipImage);
    bind.Field("backImage", backImage);
    bind.Field("frontBackImage", frontBackImage);
    bind.Field("alphaGroup", alphaGroup);
    bind.Field("animator", animator);
    bind.Field("front", front);
    bind.Field("back", back);
    bind.Field("backEffect", backEffect);
    bind.Field("bugPanel", bugPanel);
    bind.Field("infoButton", infoButton);
    bind.Field("closeMark", closeMark);
    bind.Handler("Touched", &EquipCard::Touched);
    bind.Handler("TouchedInfoButton", &EquipCard::TouchedInfoButton);
    bind.Handler("TouchedBugChangeOptions", &EquipCard::TouchedBugChangeOptions);
    bind.Handler("TouchedBugDisassembly", &EquipCard::TouchedBugDisassembly);
    bind.ClipEvent("ShowFront", &EquipCard::ShowFront);
    bind.ClipEvent("OnHideEvent", &EquipCard::OnHideEvent);
}

void EquipCard::OnActivated() {
    if (!equip) return;
    // Its parent was hidden before it had faded out.
    if (reuseKey.empty()) return OnHideEvent();
    Listen(Player::UpdatedEquipEvent, [this](const std::shared_ptr<Equip>& changed) {
        if (changed == equip) Effect();
    });
    Init();
}

void EquipCard::Init() {
    equipRunePanel->Init(equip);
    UpdateUI();
    closeMark->SetActive(hideInteraction);
    front->SetActive(!isFaceDown);
    back->SetActive(isFaceDown);
    animator->SetTrigger(isFaceDown ? "CloseShow" : "Show");
    if (isFaceDown) {
        backEffect->tint = ResourceManager::gradeColors(equip->equipBase()->grade);
        backEffect->Play();
    } else if (!equip->isOpen) {
        // Being shown face up is what opens the item; a face-down card leaves that to Touched.
        equip->Open();
    }
}

void EquipCard::ShowFront() {
    back->SetActive(false);
    front->SetActive(true);
}

void EquipCard::Effect() {
    ignoreHideInSeconds = kEffectGraceSeconds;
    // The exchange lets the turn happen once; later changes of an opened item play just the
    // effect.
    if (equip->isOpen && std::exchange(isFaceDown, false)) animator->SetTrigger("Open");
    animator->SetTrigger("Effect");
    UpdateUI();
}

void EquipCard::Forget() {
    // The cleared key also tells OnActivated that the card was already hidden.
    shownEquipCards.erase(std::exchange(reuseKey, ""));
}

void EquipCard::Hide(bool immediate) {
    Forget();
    // An inactive card cannot play the clip that would call OnHideEvent, so it is called directly.
    if (immediate || !IsActive()) return OnHideEvent();
    // While it fades, taps and the back key belong to what lies behind it.
    alphaGroup->takesInput = false;
    node().tag.clear();
    animator->SetTrigger("Hide");
}

bool EquipCard::OnPressedBackKey() {
    if (!IsActive()) return false;
    Hide(false);
    return true;
}

void EquipCard::Update() {
    // Shown with 0.3 seconds of grace, a card ignores a tap released after 0.2 seconds and accepts
    // one after 0.4.
    ignoreHideInSeconds -= Time::Delta();
    if (!hideInteraction || ignoreHideInSeconds > 0 || !Input::Get().WasPointerReleased()) return;
    // A tap while the info popup is open is not taken as one for the card, and a tap on the card
    // is left to Touched.
    if (!SimpleInfoPopup::Instance()->IsVisible() && !IsPointerOnCard()) Hide(false);
}

bool EquipCard::IsPointerOnCard() const {
    return box().CanvasRect().Contains(Input::Get().PointerPosition());
}

void EquipCard::Touched() {
    if (!equip->isOpen) {
        // Does not turn the card itself; that is done in Effect, which also runs when the item's
        // update event arrives.
        equip->Open();
    } else if (isFaceDown) {
        Effect();
    } else if (hideInteraction) {
        Hide(false);
    }
}

void EquipCard::TouchedInfoButton() {
    const EquipBase& base = *equip->equipBase();
    // With hidden values the popup uses the definition's name and description, so the item's own
    // rolls stay unseen.
    SimpleInfoPopup::Instance()->Show(infoButton->Position(), equipImage->GetSprite(),
                                      hideOptionValue ? base.name : EquipTexts::TooltipTitle(*equip),
                                      hideOptionValue ? base.GetDescription() : equip->GetDescription(),
                                      ResourceManager::gradeColors(base.grade), EquipTexts::kTooltipWidth);
}

void EquipCard::TouchedBugChangeOptions() {
    const char* question = "{0}크리스탈 보상을 받고 속성을 다시 생성하시겠습니까?";
    AskFirst(Localization::Format(question, kRerollDiamonds), [item = equip] {
        // Checked again on confirmation, as the item may have changed or left the bag while the
        // question was open, and then no reward is due.
        if (!EquipActions::IsDefective(item)) return;
        Compensate(*item, kRerollDiamonds, Jewel::Type::Diamond);
        item->ReMakeOptions();
    });
}

void EquipCard::TouchedBugDisassembly() {
    // The item is held by shared pointer and the card by handle, as the card may be gone before
    // the answer comes.
    const auto disassemble = [item = equip, card = Handle(this)] {
        if (!EquipActions::IsDefective(item)) return;
        Compensate(*item, kDisassemblyDiamonds, Jewel::Type::Diamond);
        Compensate(*item, kDisassemblyStones, Jewel::TreasureTypeFromEquipType(item->equipBase()->type));
        // A divisor of 1 returns the full level cost, where EquipActions::Disassemble halves it:
        // 1000 gives 1000, not 500.
        Player::main().DisassemblyEquip(item, 1);
        if (card) card->Hide(false);
    };
    const char* question = "{0}크리스탈과 {1}승급석 보상을 받고 분해하시겠습니까?";
    AskFirst(Localization::Format(question, kDisassemblyDiamonds, kDisassemblyStones), disassemble);
}
