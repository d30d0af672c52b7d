/*
 * Shows the price of an upgrade row's next step and carries out its payment. Init binds the row
 * from which the display methods read, and jewel and level events refresh them while the button is
 * active. A tap runs the custom action or the default flow, which goes from the store offer
 * through the cost question to the payment. The payment flows end in Pay, which alone starts or
 * raises a level. They hold on to the row themselves and use the button only to redraw it.
 */
#include "battle/hud/BuyButton.h"

#include "battle/hud/BottomPanel.h"
#include "core/app/ResourceManager.h"
#include "core/framework/CurrencyConverter.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/UpgradeBase.h"
#include "player/DataManager.h"
#include "player/Player.h"

REGISTER_COMPONENT(BuyButton);

namespace {

constexpr float kCountdownStepSeconds = 0.5f;

}  // namespace

void BuyButton::Bind(Binder& bind) {
    bind.Field("dim", dim);
    bind.Field("button", button);
    bind.Field("treasureIcon", treasureIcon);
    bind.Field("titleText", titleText);
    bind.Field("backgroundImage", backgroundImage);
    bind.Field("priceText", priceText);
    bind.OptionalField("remainTimeText", remainTimeText);
    bind.Value("enableGotoDiamondStore", enableGotoDiamondStore);
    bind.OptionalHandler("OnTouched", &BuyButton::OnTouched);
    bind.OptionalHandler("OnAwake", &BuyButton::OnAwake);
}

void BuyButton::OnActivated() {
    // A change of jewels can alter only whether the step is affordable, so the dim is enough here,
    // while a new level also changes the price and needs the full refresh below. Both listeners
    // test isInit first because an event can arrive before a row is bound.
    Listen(Player::AddedJewelEvent, [this](Jewel::Type type, const std::string&, double) {
        if (isInit() && type == upgradeBase->jewelType) UpdateDim();
    });
    Listen(Player::UpdatedUpgardeLevelEvent, [this](const std::string& key, double) {
        if (isInit() && key == upgradeBase->code) UpdateUI();
    });
    UpdateUI();
}

void BuyButton::Init(std::shared_ptr<UpgradeBase> row, Action ConfirmAction) {
    upgradeBase = std::move(row);
    // Until this line the action is the empty lambda of the field's initialiser, so a tap on an
    // unbound button does nothing. An empty action passed here selects the default flow, which
    // needs a row.
    ConfirmCustomAction = std::move(ConfirmAction);
    if (remainTimeText) remainTimeText->SetVisible(IsTimed());
    SetVisible(true);
    UpdateUI();
}

bool BuyButton::IsTimed() const {
    return upgradeBase->type == UpgradeBase::Type::Progress || upgradeBase->type == UpgradeBase::Type::ProgressPaid;
}

void BuyButton::UpdateUI() {
    if (!isInit()) return;
    // Stopped before the test, because a row that is not timed starts no new loop and the one of
    // the previous row would go on writing to the label.
    countdown.Stop();
    if (remainTimeText && IsTimed()) countdown = StartTask(CountDown());

    const bool isMax = upgradeBase->isMaxLevel();
    const double price = upgradeBase->GetLvUpPrice();
    treasureIcon->SetSprite(ResourceManager::GetJewelSprite(upgradeBase->jewelType, upgradeBase->jewelCode));
    // "MAX" and "FREE" stand alone; the currency icon appears only beside a real price.
    treasureIcon->SetVisible(!isMax && price != 0);
    priceText->SetColor(ResourceManager::GetJewelColor(upgradeBase->jewelType));
    priceText->SetText(isMax ? "MAX" : PriceText(price));
    UpdateDim();
}

std::string BuyButton::PriceText(double price) const {
    if (price == 0) return "FREE";
    switch (upgradeBase->jewelType) {
        case Jewel::Type::Gold:
        case Jewel::Type::HeroScroll: return CurrencyConverter::ToExtensionCurrencyString(price);
        // Pet pieces show the owned count before the price, so 3 owned of 10 needed reads 3/10.
        case Jewel::Type::PetPiece:
            return FormatText("{0}/{1}", Player::main().GetJewel(Jewel::Type::PetPiece, upgradeBase->jewelCode), price);
        default: return FormatText("{0}", price);
    }
}

Task BuyButton::CountDown() {
    for (;;) {
        // A level that is not running has nothing to count: "00:00" beside a ready price reads as a fault.
        remainTimeText->SetVisible(upgradeBase->IsProgress());
        remainTimeText->SetText(upgradeBase->GetProgressTime());
        co_await Seconds{kCountdownStepSeconds};
    }
}

void BuyButton::UpdateDim() {
    if (!isInit()) return;
    // A diamond price stays tappable even when it cannot be paid, because the tap then offers the
    // store. A row at its top level or with a free step has no price to raise diamonds for, so
    // CanLevelUp alone decides there.
    const bool leadsToStore = enableGotoDiamondStore && upgradeBase->jewelType == Jewel::Type::Diamond &&
                              !upgradeBase->isMaxLevel() && upgradeBase->GetLvUpPrice() != 0;
    const bool isUsable = leadsToStore || upgradeBase->CanLevelUp(1);
    dim->SetVisible(!isUsable);
    button->SetInteractable(isUsable);
}

void BuyButton::SetTint(Color tint) {
    // The template's colour is taken once, before the first tint overwrites it. Reading it on each
    // call would store the previous tint, and white could no longer restore the original.
    if (!designedColor) designedColor = backgroundImage->GetColor();
    backgroundImage->SetColor(tint == Color::White() ? *designedColor : tint);
}

void BuyButton::OnTouched() {
    // A copy, because the action may rebind the button.
    if (const Action action = ConfirmCustomAction) {
        action();
    } else {
        ConfirmQuestionWithAfterAction(std::nullopt, {});
    }
}

// The check comes before any change, so false means that nothing was started or levelled. A
// Progress row starts its timed run here. A ProgressPaid row does so only when none is running;
// during a run it takes the last branch and levels up directly, like the remaining types.
bool BuyButton::Pay(UpgradeBase& row) {
    if (!row.CanLevelUp(1)) return false;
    if (row.type == UpgradeBase::Type::Progress) {
        row.StartLevelUpProgress(false);
    } else if (row.type == UpgradeBase::Type::ProgressPaid && !row.IsProgress()) {
        row.StartLevelUpProgress(true);
    } else {
        row.LevelUp(1, false);
    }
    return true;
}

bool BuyButton::ConfirmIfCan(const Action& AfterOkAction) {
    // The payment raises events, whose listeners may rebind or destroy this button.
    const Handle<BuyButton> self = this;
    // This copy keeps the row alive and fixed during the payment, even if a listener binds another
    // one to the button.
    const auto row = upgradeBase;
    if (!row || !Pay(*row)) return false;
    if (self) UpdateUI();
    if (AfterOkAction) AfterOkAction();
    return true;
}

bool BuyButton::CheckGotoStore() const {
    if (upgradeBase->jewelType != Jewel::Type::Diamond) return false;
    // An exact balance is enough: with 100 diamonds a price of 100 goes on to the payment, and 101
    // brings up the offer. The method returns true as soon as the box is requested, without
    // waiting for the player's answer.
    if (upgradeBase->GetLvUpPrice() <= Player::main().GetJewel(Jewel::Type::Diamond)) return false;
    const std::string offer = Localization::Format("보유한 {0}이 부족합니다.\n상점으로 이동하시겠습니까?",
                                                   Jewel::GetName(Jewel::Type::Diamond));
    QZMsgBox::ShowOkCancel(offer, "", [](bool ok) {
        if (ok) BottomPanel::Instance()->OpenCristalStore();
    });
    return true;
}

Handle<QZMsgBox> BuyButton::ShowConfirmMsgBox(const std::string& questionTitle,
                                              std::function<void(bool)> msgBoxAction) const {
    if (CheckGotoStore()) {
        // The caller still gets an answer, and gets it before this method returns its null handle.
        if (msgBoxAction) msgBoxAction(false);
        return nullptr;
    }
    return QZMsgBox::ShowOkCancel(CostQuestion(questionTitle), "", std::move(msgBoxAction));
}

std::string BuyButton::CostQuestion(const std::string& questionTitle) const {
    const std::string cost = Player::GetJewelColorString(upgradeBase->jewelType, upgradeBase->GetLvUpPrice(), true);
    return Localization::Format("{0}\n(비용:{1})", questionTitle, cost);
}

BuyButton::Action BuyButton::PreparePayment(bool isNeedSave, Action PaidAction, Action ShowAction) {
    // Shared by both closures, since they are copied and may run at different times; a plain
    // captured bool would give each its own value, and the second would never learn that the first
    // had paid.
    const auto isPaid = std::make_shared<bool>(false);
    // The row is captured directly and not read through the button, so rebinding does not redirect
    // the charge. The button's handle serves only the redraw and is tested for that reason.
    const Action pay = [self = Handle<BuyButton>(this), row = upgradeBase, isPaid, PaidAction] {
        *isPaid = Pay(*row);
        if (!*isPaid) return;
        if (self) self->UpdateUI();
        if (PaidAction) PaidAction();
    };
    const Action show = [isNeedSave, isPaid, ShowAction] {
        if (ShowAction && (*isPaid || !isNeedSave)) ShowAction();
    };
    // Nothing is paid yet at this point: both steps are handed over, and the save decides when
    // each one runs.
    if (isNeedSave) return [pay, show] { DataManager::Instance()->SaveWithServerRetry(pay, show); };
    return [pay, show] {
        pay();
        show();
    };
}

void BuyButton::ConfirmWithSave(bool isNeedSave, Action PaidAction, Action ShowAction) {
    PreparePayment(isNeedSave, std::move(PaidAction), std::move(ShowAction))();
}

void BuyButton::ConfirmQuestionWithAfterAction(std::optional<std::string> questionTitle, Action AfterOkAction,
                                               Action ShowAction, bool isNeedSave) {
    if (CheckGotoStore()) return;
    // Prepared before the box opens, which ties the payment to the row that the question names,
    // even if the button shows another one by the time of the answer.
    const Action payment = PreparePayment(isNeedSave, std::move(AfterOkAction), std::move(ShowAction));
    if (upgradeBase->GetLvUpPrice() <= 0) {
        payment();
        return;
    }
    const std::string& name = upgradeBase->name;
    // A given title wins, then the translated row name; a row without a name asks with the cost
    // alone.
    const std::string question = questionTitle ? *questionTitle : name.empty() ? "" : Localization::Format(name);
    ShowConfirmMsgBox(question, [payment](bool ok) {
        if (ok) payment();
    });
}
