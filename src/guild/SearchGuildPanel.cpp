/*
 * Sends the search text and page number to the server and shows the guilds it returns. The touch
 * handlers only prepare the text, page and next button; RequestList sends, and its reply fills
 * `guilds` and calls InitList. An empty text field is what makes a request one for
 * recommendations.
 */
#include "guild/SearchGuildPanel.h"

#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "guild/GuildListItem.h"
#include "guild/GuildManager.h"
#include "protocol/GuildApi.h"

REGISTER_COMPONENT(SearchGuildPanel);

void SearchGuildPanel::Bind(Binder& bind) {
    bind.Field("recommendButton", recommendButton);
    bind.Field("searchButton", searchButton);
    bind.Field("nextButton", nextButton);
    bind.Field("searchInputField", searchInputField);
    bind.Field("scrollRect", scrollRect);
    bind.Field("noItemPanel", noItemPanel);
    bind.Handler("TouchedRecommendButton", &SearchGuildPanel::TouchedRecommendButton);
    bind.Handler("TouchedSearchButton", &SearchGuildPanel::TouchedSearchButton);
    bind.Handler("TouchedNextButton", &SearchGuildPanel::TouchedNextButton);
}

void SearchGuildPanel::OnCreated() {
    scrollRect->Content().node().DestroyChildren();
}

void SearchGuildPanel::OnActivated() {
    scrollRect->ScrollToTop();
    // A kept result is shown without a new request, and with the next button off. An empty one is
    // not kept: the panel asks again.
    if (!guilds.empty()) return InitList(false);
    // The search starts from this callback, so the player's own requests are updated before the
    // rows are built.
    GuildManager::Instance()->UpdateRequestedGuilds(WhileAlive([this] { RequestList(); }));
}

void SearchGuildPanel::TouchedSearchButton() {
    // A new search starts at the first page, whatever page the last one had reached.
    currentSearchPage = 0;
    nextButton->SetInteractable(true);
    RequestList();
}

/// The page number stays as it was.
void SearchGuildPanel::TouchedRecommendButton() {
    searchInputField->SetText("");
    nextButton->SetInteractable(false);
    RequestList();
}

void SearchGuildPanel::TouchedNextButton() {
    ++currentSearchPage;
    RequestList();
}

void SearchGuildPanel::RequestList() {
    using Endpoint = protocol::SearchGuild;
    // The reply arrives later and the callback uses `this`, hence WhileAlive; the refusal captures
    // nothing and needs no such guard.
    const auto onFound = WhileAlive([this](const NetworkData& reply) {
        guilds = reply.items.GetOr<std::vector<std::shared_ptr<Guild>>>(Endpoint::kItems);
        // An empty page switches the next button off, even if the reply announces another.
        InitList(!guilds.empty() && reply.items.GetOr<bool>(Endpoint::kIsNextPage));
    });
    const auto onRefusal = [](const NetworkData&) {
        QZMsgBox::Show(Localization::Format("서버에 접속할 수 없습니다. 네트웍 연결을 확인해 주세요."));
    };
    Api::Send<Endpoint>({.name = searchInputField->GetText(), .page = currentSearchPage},
                        GuildManager::Replies(onFound, onRefusal), {.showsBusy = true});
}

void SearchGuildPanel::InitList(bool isNextPage) {
    scrollRect->Content().node().DestroyChildren();
    for (const auto& guild : guilds) {
        GuildListItem::Create(&scrollRect->Content().node(), guild, GuildListItem::Type::JoinRequest);
    }
    noItemPanel->SetActive(guilds.empty());
    nextButton->SetInteractable(isNextPage);
}
