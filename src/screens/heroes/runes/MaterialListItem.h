#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;

/// One kind of material, with a column for each grade. The lower grades combine into the next; the top grade is
/// traded for other kinds.
class MaterialListItem : public Component {
public:
    /// The pieces that each column takes.
    static constexpr std::array upgradeValues{5, 30, 5};

    static Handle<MaterialListItem> Create(std::string code, const Handle<Node>& parent);

    void Bind(Binder& bind) override;
    void UpdateUI();

protected:
    void OnActivated() override;

private:
    void Init(std::string materialCode);
    void UpdatedMaterialEvent(const std::string& fullcode, double count);
    void TouchedUpgradeButton(int index);
    void AskToTrade(int needed);

    std::string code;
    bool isTouchedProgress = false;

    Handle<Text> title;
    std::vector<Handle<Image>> iconImages;
    std::vector<Handle<Text>> texts;
    std::vector<Handle<Button>> buttons;
};
