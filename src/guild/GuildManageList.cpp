/*
 * Switches between the guild's pages and founds new guilds. Tabs and their pages are paired once
 * on creation; after that, whether the player has a guild decides which tabs are offered, and the
 * first of them is opened. Selecting a tab shows its page, hides the others and asks GuildManager
 * for data no older than that tab allows. Replacing the guild starts the choice again.
 */
#include "guild/GuildManageList.h"

#include "battle/hud/BuyButton.h"
#include "core/ui/Localization.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Toggle.h"
#include "guild/GuildManager.h"
#include "model/UpgradeBase.h"
#include "player/DataManager.h"
#include "player/Player.h"
#include "screens/meta/NameInputPanel.h"
#include "screens/modes/Nickname.h"

REGISTER_COMPONENT(GuildManageList);

namespace {

using Menu = GuildManageList::GuildMenuButton::Menu;

/// The tabs of the template, in its order.
constexpr Menu kMenus[] = {Menu::Main,    Menu::Member,      Menu::WaitingMember, Menu::Item,
                           Menu::NoGuild, Menu::SearchGuild, Menu::RequestedGuild};

// With a guild the four member menus pass, without one the other three. A menu added to the enum
// but not to this list counts as one for players without a guild.
bool IsAllowed(Menu menu, bool hasGuild) {
    const bool isMemberMenu =
        menu == Menu::Main || menu == Menu::Member || menu == Menu::WaitingMember || menu == Menu::Item;
    return isMemberMenu == hasGuild;
}

/// The requests to join change often; the rest is downloaded again after five minutes.
float RefreshSecondsOf(Menu menu) {
    return menu == Menu::RequestedGuild || menu == Menu::WaitingMember ? 60 : 300;
}

}  // namespace

void GuildManageList::Bind(Binder& bind) {
    bind.Field("createGuildButton", createGuildButton);
    bind.Field("menuTabs", menuTabs);
}

void GuildManageList::OnCreated() {
    createGuildButton->enableGotoDiamondStore = false;
    createGuildButton->Init(UpgradeBase::Require("CreateGuild"), [this] { TouchedCreateGuild(); });
    // Menus and tabs are matched by position, so kMenus must follow the template's order. The
    // shorter of the two ends the loop.
    for (size_t index = 0; index < menuTabs.size() && index < std::size(kMenus); ++index) {
        menuButtons.push_back({kMenus[index], menuTabs[index], &menuTabs[index]->node(), menuTabs[index]->Page()});
        // Captures the index, not the entry, because later additions may move the entries in
        // memory.
        ListenAlways(menuTabs[index]->Changed, [this, index](bool isOn) {
            if (isOn) SelectMenuButton(menuButtons[index], true);
        });
    }
}

void GuildManageList::OnActivated() {
    Listen(Player::ReplacedGuildInfo, &GuildManageList::ReplacedGuildInfo);
    UpdateMenuConfig();
}

void GuildManageList::OnDeactivated() {
    // The pages are switched off one by one, as tabs may have no page. OnActivated opens the first
    // allowed tab again.
    for (const GuildMenuButton& tab : menuButtons) {
        if (tab.contentObject) tab.contentObject->SetActive(false);
    }
}

void GuildManageList::ReplacedGuildInfo() {
    // The guild can be replaced while a name is still being typed; the open panel would then offer
    // to found a second one.
    if (nameInputPanel) nameInputPanel->Hide();
    nameInputPanel = nullptr;
    UpdateMenuConfig();
}

void GuildManageList::UpdateMenuConfig() {
    const bool hasGuild = GuildManager::Instance()->guild->id != 0;
    // Has to come before the selection, which takes the first active tab: Main with a guild,
    // NoGuild without.
    for (const GuildMenuButton& tab : menuButtons) tab.tabObject->SetActive(IsAllowed(tab.menu, hasGuild));
    SelectFirstMenuButton();
}

void GuildManageList::SelectFirstMenuButton() {
    for (const GuildMenuButton& tab : menuButtons) {
        if (tab.tabObject->IsActiveSelf()) return SelectMenuButton(tab, true);
    }
}

void GuildManageList::SelectMenuButton(const GuildMenuButton& button, bool updateGuildInfo) {
    // Points into menuButtons, so that list must not grow or be reordered once OnCreated has
    // filled it.
    selectedMenuButton = &button;
    // Set silently, since the Changed listener would otherwise call back into this method.
    button.button->SetOnSilently(true);
    for (const GuildMenuButton& tab : menuButtons) {
        if (&tab != &button) tab.button->SetOnSilently(false);
        if (tab.contentObject) tab.contentObject->SetActive(&tab == &button);
    }
    if (updateGuildInfo) GuildManager::Instance()->UpdateGuildInfoRetry(RefreshSecondsOf(button.menu));
}

void GuildManageList::TouchedCreateGuild() {
    // The guild's members see its master by its nickname.
    Nickname::EnsureThen(WhileAlive([this] {
        nameInputPanel = NameInputPanel::Create("생성할 길드 이름을 입력해주세요!", "길드 이름");
        nameInputPanel->Show(WhileAlive([this](const std::string& name) { CreateGuild(name); }));
    }));
}

void GuildManageList::CreateGuild(const std::string& name) {
    GuildManager::Instance()->CreateGuild(name, WhileAlive([this] {
                                              // The server has founded it; the price is paid now, and the guild is
                                              // shown once the payment is stored.
                                              createGuildButton->ConfirmIfCan([this] {
                                                  // No extra change is handed to the save; it stores
                                                  // the payment just made.
                                                  DataManager::Instance()->SaveWithServerRetry(
                                                      {}, WhileAlive([this] {
                                                          // ReplacedGuildInfo may already have closed the
                                                          // panel and cleared the handle.
                                                          if (nameInputPanel) nameInputPanel->Hide();
                                                          nameInputPanel = nullptr;
                                                          GuildManager::Instance()->UpdateGuildInfoRetry(0);
                                                      }));
                                              });
                                          }));
}
