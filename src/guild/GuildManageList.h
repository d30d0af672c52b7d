#pragma once

#include <vector>

#include "engine/scene/Component.h"

class BuyButton;
class NameInputPanel;
class Toggle;

/// The guild tab of the world page: the tabs of a member (main page, members, requests to join, items) or of a player
/// without a guild (founding, search, own requests), and the paid founding of a guild.
class GuildManageList : public Component {
public:
    struct GuildMenuButton {
        enum class Menu { Main, NoGuild, Member, WaitingMember, SearchGuild, RequestedGuild, Item };

        Menu menu;
        Handle<Toggle> button;
        /// The header, and the page shown under the tabs while it is selected.
        Handle<Node> tabObject;
        Handle<Node> contentObject;
    };

    void Bind(Binder& bind) override;

protected:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void ReplacedGuildInfo();
    void UpdateMenuConfig();
    void SelectFirstMenuButton();
    void SelectMenuButton(const GuildMenuButton& button, bool updateGuildInfo);
    void TouchedCreateGuild();
    void CreateGuild(const std::string& name);

    Handle<BuyButton> createGuildButton;
    std::vector<Handle<Toggle>> menuTabs;
    std::vector<GuildMenuButton> menuButtons;
    const GuildMenuButton* selectedMenuButton = nullptr;
    Handle<NameInputPanel> nameInputPanel;
};
