#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
inline namespace Datas {
class GuildItem;
}

/// One of the guild's upgrades on the item page, which the master buys with the guild's coin.
class GuildItemUI : public Component {
public:
    std::string itemCode;
    /// Of the last refresh; null while the guild has no such item.
    std::shared_ptr<GuildItem> guildItem;

    static Handle<GuildItemUI> Create(const Handle<Node>& parent, const std::string& itemCode);

    void Bind(Binder& bind) override;
    /// Sets the title refresher and runs it.
    void SetUpdateUIAction(std::function<void()> action);
    void SetUI(Sprite icon, const std::string& title, const std::string& description,
               std::optional<std::string> question = std::nullopt);
    void EnableButton(bool enable);

protected:
    void OnActivated() override;

private:
    void UpdateUI();
    void OnTouched();
    void ShowConfirmQuestion();

    Handle<Image> iconImage;
    Handle<Text> titleText;
    Handle<Text> descriptionText;
    Handle<Node> dim;
    Handle<Button> button;
    Handle<Node> treasureIcon;
    Handle<Text> priceText;
    Handle<Text> requireText;
    std::function<void()> UpdateUIAction;
    std::optional<std::string> questionTitle;
};
