#pragma once

#include <memory>

#include "engine/scene/Component.h"

class Button;
class Image;
class Text;
inline namespace Datas {
class WorldBossInfo;
}

/// A world boss gate above the hidden dungeons: its boss, finder, time and kills left, and the way into its panel.
class WorldBossListItem : public Component {
public:
    static Handle<WorldBossListItem> Create(std::shared_ptr<WorldBossInfo> info, const Handle<Node>& parent);

    void Bind(Binder& bind) override;

    void UpdateUI();
    void UpdateButton();
    void UpdateDescription();
    bool CanEnter() const;
    void TouchedOpenButton();

    std::shared_ptr<WorldBossInfo> worldBossInfo;

protected:
    void OnActivated() override;

private:
    Task DescribeWhileOpen();

    Handle<Text> title;
    Handle<Text> description;
    Handle<Text> finderText;
    Handle<Image> frameImage;
    Handle<Image> gateImage;
    Handle<Node> lockIcon;
    Handle<Button> openButton;
    Handle<Image> openButtonImage;
    Handle<Text> openButtonText;
};
