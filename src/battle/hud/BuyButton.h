#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class QZMsgBox;
class Text;
inline namespace Datas {
class UpgradeBase;
}

/// The price button of the whole game: it shows what the next level of an upgrade row costs, and carries the flows
/// that ask, pay and commit. A flow pays the row that it began with, even if the button is rebound or destroyed
/// meanwhile, so wrap the actions that touch a screen in `WhileAlive`.
class BuyButton : public Component {
public:
    using Action = std::function<void()>;

    Handle<Button> button;
    /// The caption, which the owning screen sets.
    Handle<Text> titleText;
    /// Null before `Init`.
    std::shared_ptr<UpgradeBase> upgradeBase;
    /// Keeps a diamond price that cannot be afforded tappable, so that the tap can offer the store.
    bool enableGotoDiamondStore = true;

    void Bind(Binder& bind) override;

    /// Binds the row and shows the button. Without an action, a tap runs the default flow.
    void Init(std::shared_ptr<UpgradeBase> row, Action ConfirmAction = {});
    bool isInit() const { return upgradeBase != nullptr; }
    void UpdateUI();
    void UpdateDim();
    /// Colours the face; white gives the template's own colour back.
    void SetTint(Color tint);

    void OnTouched();
    void OnAwake() { SetVisible(false); }

    /// Pays one step of a row by the rule of its type. False when it cannot be levelled now.
    static bool Pay(UpgradeBase& row);
    /// Pays one step of the bound row, and then runs the action.
    bool ConfirmIfCan(const Action& AfterOkAction = {});
    /// Offers the store when diamonds are short, and says whether it did.
    bool CheckGotoStore() const;
    /// Asks about the cost and pays nothing. When the store is offered instead, the answer is no, and there is no box.
    Handle<QZMsgBox> ShowConfirmMsgBox(const std::string& questionTitle, std::function<void(bool)> msgBoxAction) const;
    /// The question with the cost of the bound row's next step.
    std::string CostQuestion(const std::string& questionTitle) const;
    /// With `isNeedSave`, `ShowAction` waits until the server has stored the payment, and does not run when nothing
    /// was paid; without, it runs at once in any case.
    void ConfirmWithSave(bool isNeedSave, Action PaidAction, Action ShowAction);
    /// The whole flow: store offer, cost question unless it is free, `ConfirmWithSave`. The title is already
    /// translated; without one the row's name is used.
    void ConfirmQuestionWithAfterAction(std::optional<std::string> questionTitle, Action AfterOkAction,
                                        Action ShowAction = {}, bool isNeedSave = false);

protected:
    void OnActivated() override;

private:
    /// `ConfirmWithSave` for the row that is bound now, to be run later.
    Action PreparePayment(bool isNeedSave, Action PaidAction, Action ShowAction);
    bool IsTimed() const;
    std::string PriceText(double price) const;
    Task CountDown();

    Handle<Image> backgroundImage;
    Handle<Image> dim;
    Handle<Image> treasureIcon;
    Handle<Text> priceText;
    Handle<Text> remainTimeText;
    Action ConfirmCustomAction = [] {};
    std::optional<Color> designedColor;
    TaskHandle countdown;
};
