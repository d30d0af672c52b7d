#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/framework/IPressedBackKey.h"
#include "engine/scene/Component.h"

class Button;
class Text;
class Toggle;

/// The choice after a paid roll: one of the candidates replaces what there was, or all are refused.
class EnchantConfirmPanel : public Component, public IPressedBackKey {
public:
    static constexpr int kRefused = -1;
    /// Gets the index of the accepted candidate or `kRefused`, once, after the player has confirmed.
    using Choice = std::function<void(int)>;

    /// Texts are shown as they are given.
    static Handle<EnchantConfirmPanel> Show(std::string previous, const std::vector<std::string>& enchants,
                                            Choice TouchedButton);

    void Bind(Binder& bind) override;
    /// The roll has been paid for, so the key asks before it gives the candidates up.
    bool OnPressedBackKey() override;
    void Hide() { node().Destroy(); }

private:
    /// `kRefused` while no toggle is on.
    int SelectedIndex() const;
    void OnEquipStateChanged();
    void TouchedOkButton();
    void TouchedCancelButton();
    void Confirm(std::string question, int index);

    Choice TouchedButton;
    Handle<Text> previousText;
    std::vector<Handle<Toggle>> equipStateToggles;
    Handle<Button> okButton;
};
