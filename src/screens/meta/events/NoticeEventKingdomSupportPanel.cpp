/*
 * Builds the kingdom pass page when it is first shown and refreshes it after that. `ShowContent`
 * runs `Init` once for the level cells, the two buy buttons and the reward slots; on later visits
 * it only brings back the slots that `HideContent` hid. Both ways end in `UpdateUI`, which reads
 * level and experience from `NoticeEventPanel` and also runs on `UpdatedNoticePanelEvent`. Tracks,
 * cells and slots are indexed from 0, while the player sees ranks and levels from 1.
 */
#include "screens/meta/events/NoticeEventKingdomSupportPanel.h"

#include <fmt/format.h>

#include "battle/hud/BuyButton.h"
#include "core/ui/Localization.h"
#include "core/ui/QZMsgBox.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "model/RewardBase.h"
#include "model/UpgradeBase.h"
#include "player/Player.h"
#include "screens/Dialogs.h"
#include "screens/meta/events/NoticeEventKingdomBuyButton.h"
#include "screens/meta/events/NoticeEventListItem.h"
#include "screens/meta/events/NoticeEventPanel.h"

REGISTER_COMPONENT(NoticeEventKingdomSupportPanel);
REGISTER_COMPONENT(NoticeEventKingdomItemList);

namespace {

// Track indices run from 0 to 2, so `eventParents` needs at least this many entries.
constexpr int kTracks = 3;
/// What the bar measures against at the top level.
constexpr int kTopLevelExprience = 100;

// `rank` is the number the player reads, one above the track index: track 1 is sold as rank 2.
std::string BuyQuestion(int rank) {
    return Localization::Format("왕국 원정대 지원 랭크{0}을 구매하시겠습니까?", rank);
}

}  // namespace

Handle<NoticeEventKingdomItemList> NoticeEventKingdomItemList::Create(const Handle<Node>& parent) {
    return Instantiate<NoticeEventKingdomItemList>("Prefabs/UI/Event/NoticeEventKingdomItemList", parent);
}

void NoticeEventKingdomItemList::Bind(Binder& bind) {
    bind.Field("lvText", lvText);
    bind.Field("dim", dim);
}

void NoticeEventKingdomItemList::OnActivated() {
    Listen(Player::UpdatedNoticePanelEvent, &NoticeEventKingdomItemList::UpdateUI);
    // Before `SetUI` has run, `lv` is still 0, so this draws the cell as the first level; `SetUI`
    // then draws it again with its own index.
    UpdateUI();
}

void NoticeEventKingdomItemList::SetUI(int lvIdx) {
    lv = lvIdx;
    lvText->SetText(std::to_string(lvIdx + 1));
    UpdateUI();
}

void NoticeEventKingdomItemList::UpdateUI() {
    // `lv` counts from 0. At player level 3, cells 0 to 2, labelled 1 to 3, are open, and cell 3,
    // labelled 4, is covered.
    dim->SetActive(lv >= NoticeEventPanel::currentKingdomLevel());
}

void NoticeEventKingdomSupportPanel::Bind(Binder& bind) {
    NoticeEventContentPanel::Bind(bind);
    bind.Field("bar", bar);
    bind.Field("diaButton", diaButton);
    bind.Field("inAppButton", inAppButton);
    bind.Field("currentLvText", currentLvText);
    bind.Field("nextLvText", nextLvText);
    bind.Field("experienceText", experienceText);
    bind.Field("titleTexts", titleTexts);
    bind.Field("eventParents", eventParents);
    bind.Field("trackCovers", trackCovers);
    bind.Field("lvParent", lvParent);
    bind.Field("helpButton", helpButton);
    bind.Handler("TouchedHelp", &NoticeEventKingdomSupportPanel::TouchedHelp);
}

void NoticeEventKingdomSupportPanel::OnActivated() {
    Listen(Player::UpdatedNoticePanelEvent, &NoticeEventKingdomSupportPanel::UpdateUI);
}

void NoticeEventKingdomSupportPanel::Init() {
    // The rows of the free track stand for the levels: one cell for each row found, in the order
    // of the search.
    const auto levels = RewardBase::GetSearchBases("EventKingdom.000");
    for (int level = 0; level < static_cast<int>(levels.size()); ++level) {
        eventKingdomItemList.push_back(NoticeEventKingdomItemList::Create(lvParent));
        eventKingdomItemList.back()->SetUI(level);
    }
    // Covers are counted from the second track, as the free one needs none: `trackCovers[0]` goes
    // with rank 2 and `trackCovers[1]` with rank 3. The action holds a handle to the button and
    // passes an empty after-action, because the button redraws itself on the level event.
    diaButton->Init(UpgradeBase::Require("EventKingdomRank2"),
                    [button = diaButton] { button->buyButton->ConfirmQuestionWithAfterAction(BuyQuestion(2), {}); },
                    {trackCovers[0]});
    // This action captures the panel itself, which is why it goes through `WhileAlive`.
    inAppButton->Init(UpgradeBase::Require("kingdomrank3"), WhileAlive([this] { ConfirmRank3(); }), {trackCovers[1]});
    for (size_t track = 0; track < titleTexts.size(); ++track) {
        titleTexts[track]->SetText(Localization::Format("랭크{0}", track + 1));
    }
    for (int track = 0; track < kTracks; ++track) {
        // For track 1 the search text is "EventKingdom.001.", where the closing dot ends the track
        // number.
        for (const auto& row : RewardBase::GetSearchBases(fmt::format("EventKingdom.{:03d}.", track))) {
            const auto slot = NoticeEventListItem::Create(NoticeEventListItem::EventType::kingdomEvent, row);
            // `Create` gives the slot no parent and draws nothing; this call places it, and the
            // null row keeps the one it was created with.
            slot->SetUI(eventParents[static_cast<size_t>(track)], nullptr);
            eventItemLists[track].push_back(slot);
        }
    }
    // `Init` appends to its lists, so a second run would double the cells and slots; this flag
    // sends later visits down the other branch of `ShowContent`.
    isInit = true;
}

void NoticeEventKingdomSupportPanel::ConfirmRank3() {
    // The store button knows only its own row, so the rule that rank 2 comes before rank 3 is kept
    // here, before the store is asked.
    if (UpgradeBase::Require("EventKingdomRank2")->currentLevel() <= 0) {
        QZMsgBox::Show(Localization::Format("랭크2를 먼저 개방해야 랭크3을 구매하실 수 있습니다."), "");
        return;
    }
    inAppButton->BuyFromStore(BuyQuestion(3), Localization::Format("랭크3 개방"));
}

void NoticeEventKingdomSupportPanel::ShowContent() {
    if (!isInit) {
        Init();
    } else {
        for (int track = 0; track < kTracks; ++track) {
            for (const auto& slot : eventItemLists[track])
                slot->SetUI(eventParents[static_cast<size_t>(track)], nullptr);
        }
    }
    UpdateUI();
}

void NoticeEventKingdomSupportPanel::HideContent() {
    for (auto& [track, slots] : eventItemLists) {
        for (const auto& slot : slots) slot->Hide();
    }
}

void NoticeEventKingdomSupportPanel::UpdateUI() {
    const int level = NoticeEventPanel::currentKingdomLevel();
    const auto& levels = NoticeEventPanel::kingdomRewardBases();
    int need = kTopLevelExprience;
    if (level < static_cast<int>(levels.size())) {
        // The row at index `level` belongs to the next level: at level 3, `levels[3]` holds what
        // level 4 needs. Once `level` equals the number of rows there is no such row, and the
        // fixed top value stays in `need`.
        need = ToInt(levels[static_cast<size_t>(level)]->condition);
        nextLvText->SetText(std::to_string(level + 1));
    } else {
        nextLvText->SetText("Max");
    }
    const int remain = NoticeEventPanel::remainExprience();
    experienceText->SetText(fmt::format("{}/{}", remain, need));
    currentLvText->SetText(std::to_string(level));
    // A need of 0 or less fills the bar instead of dividing by it. Otherwise 30 of 120 fills a
    // quarter, and 150 of 100 at the top level is held at 1.
    bar->SetFillAmount(need <= 0 ? 1 : std::clamp(static_cast<float>(remain) / static_cast<float>(need), 0.f, 1.f));
    // Slots and cells also listen for the event on their own; this pass serves the call from
    // `ShowContent`, where no event is sent.
    for (auto& [track, slots] : eventItemLists) {
        for (const auto& slot : slots) slot->UpdateUI();
    }
    for (const auto& cell : eventKingdomItemList) cell->UpdateUI();
}

void NoticeEventKingdomSupportPanel::TouchedHelp() {
    ShowHelpAt(*helpButton, Localization::Format("왕국 퀘스트를 완료하면 지원 경험치가 쌓여 레벨이 오릅니다.\n레벨마다 "
                                                 "랭크별 보상을 하나씩 받을 수 있습니다.\n랭크2는 다이아로, 랭크3은 "
                                                 "랭크2를 개방한 후 상점에서 개방할 수 있습니다."));
}
