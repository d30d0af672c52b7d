/*
 * Fills the panel from the map data and the player's guild. While active it refreshes on each data
 * event and every 30 seconds, and deactivation ends both. UpdateUI sets the amounts, buttons and
 * season text and, while the season runs, calls UpdateLog, which renders the whole log with
 * LogText and cuts it to the lines that the folded or open box shows. Folding goes through
 * UpdateLog alone.
 */
#include "guild/kingdom/KdOverlayPanel.h"

#include <vector>

#include "core/app/ResourceManager.h"
#include "core/framework/ColorExtension.h"
#include "core/framework/CurrencyConverter.h"
#include "core/framework/TextFormat.h"
#include "core/net/QZHttpManager.h"
#include "core/ui/Localization.h"
#include "core/ui/SimpleInfoPopup.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "guild/GuildManager.h"
#include "guild/chat/ChatRows.h"
#include "guild/kingdom/KdMapData.h"
#include "guild/kingdom/KdMapViewer.h"
#include "guild/kingdom/KdUserView.h"
#include "player/Player.h"

REGISTER_COMPONENT(KdOverlayPanel);

namespace {

constexpr const char* kNameColor = "#D5C180";
constexpr const char* kOtherGuildColor = "#BBBBBB";
constexpr const char* kGoodColor = "#35CC35";
constexpr const char* kBadColor = "#CC3535";
/// Open, the box is about 440 units high: as many of the newest lines as fit below the map's buttons.
constexpr int kOpenNewsLines = 19;

/// The first `lines` lines of the text.
std::string_view FirstLines(std::string_view text, int lines) {
    // For "a\nb\nc\n" and 2 lines, end moves to 1 and then 3, which gives "a\nb" without the
    // closing break. A text with fewer breaks than asked for comes back whole.
    size_t end = 0;
    for (int line = 0; line < lines; ++line) {
        end = text.find('\n', line == 0 ? 0 : end + 1);
        if (end == std::string_view::npos) return text;
    }
    return text.substr(0, end);
}

// Empty pieces are kept, so "a>>b" gives three parts and an empty text gives one empty part. The
// caller can therefore rely on positions once it has checked the count.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

// Reads parts as the guild member's name, the opponent's name and the result, and needs all three;
// LogText checks the count before the call. Any result other than "Win" reads as a defeat.
std::string PvpSentence(const KdLog& log, const std::vector<std::string>& parts) {
    const bool isWin = parts[2] == "Win";
    const std::string first = ColorExtension::ConvertColorText(parts[0], kNameColor);
    const std::string second = ColorExtension::ConvertColorText(parts[1], kNameColor);
    std::string sentence;
    if (log.code == "Attack") {
        sentence = isWin ? Localization::Format("{0}님이 {1}님을 공격하여 승리하였습니다.", first, second)
                         : Localization::Format("{0}님이 {1}님을 공격하여 패배하였습니다.", first, second);
    } else {
        sentence = isWin ? Localization::Format("{0}님이 {1}님의 공격을 받고 승리하였습니다.", first, second)
                         : Localization::Format("{0}님이 {1}님의 공격을 받고 패배하였습니다.", first, second);
    }
    // The sign shown follows the result and not the stored number, hence the absolute values: a
    // win with food -50 still reads +50. The bracket is left out when both amounts are 0.
    if (log.food != 0 || log.artifact != 0) {
        sentence += isWin ? Localization::Format("(+{0}식량 +{1}유물)", std::abs(log.food), std::abs(log.artifact))
                          : Localization::Format("(-{0}식량 -{1}유물)", std::abs(log.food), std::abs(log.artifact));
    }
    return sentence;
}

// Here the parts are the looter's name, the resource's enum name and the amount, which is shown as
// the text that arrived.
std::string LootSentence(const std::vector<std::string>& parts) {
    // A resource that the game does not know reads as unknown.
    const auto type = ParseExactEnum<KdResourceType>(parts[1]);
    const std::string resource = type ? KdMapData::GetResourceTypeName(*type) : Localization::Format("알수없음");
    return Localization::Format("{0}님이 {1}을 약탈하였습니다.", ColorExtension::ConvertColorText(parts[0], kNameColor),
                                parts[2] + " " + resource);
}

}  // namespace

void KdOverlayPanel::Bind(Binder& bind) {
    bind.Field("guildResourcesTitleText", guildResourcesTitleText);
    bind.Field("worldCoinText", worldCoinText);
    bind.Field("foodText", foodText);
    bind.Field("artifactText", artifactText);
    bind.Field("simpleInfoText", simpleInfoText);
    bind.Field("scrollToUserButton", scrollToUserButton);
    bind.Field("scrollToCastleButton", scrollToCastleButton);
    bind.Field("userView", userView);
    bind.Field("newsBox", newsBox);
    bind.Field("newsText", newsText);
    bind.Field("newsExpanseImage", newsExpanseImage);
    bind.Handler("TouchedScrolltoUser", &KdOverlayPanel::TouchedScrolltoUser);
    bind.Handler("TouchedScrolltoCastle", &KdOverlayPanel::TouchedScrolltoCastle);
    bind.Handler("TouchedNews", &KdOverlayPanel::TouchedNews);
    bind.Handler("TouchedResource", &KdOverlayPanel::TouchedResource);
}

void KdOverlayPanel::OnCreated() {
    // The panel sits on the map's view, whose data is beside it.
    mapViewer = node().GetInParents<KdMapViewer>();
    // The data is searched for from the viewer's node downwards, so the viewer has to be found
    // first.
    mapData = mapViewer->node().GetInChildren<KdMapData>();
    // Everything starts blank and hidden, so that nothing from the layout shows before the
    // season's map is loaded.
    newsBox->SetActive(false);
    for (const auto& text : {worldCoinText, foodText, artifactText, simpleInfoText}) text->SetText("");
    scrollToUserButton->SetActive(false);
    scrollToCastleButton->SetActive(false);
}

void KdOverlayPanel::OnActivated() {
    dataSubscription = mapData->UpdatedDataAction.Subscribe(WhileAlive([this] { UpdateUI(); }));
    // The box is folded again on every activation. This precedes UpdateUI because UpdateLog reads
    // the flag to choose how many lines to show.
    isNewsOpen = false;
    newsExpanseImage->SetLocalRotation(0);
    timeChecker = StartTask(StartTimeChecker());
    UpdateUI();
}

void KdOverlayPanel::OnDeactivated() {
    // Dropping the subscription and the timer keeps a hidden panel from refreshing, and keeps a
    // later activation from running a second timer beside the first.
    dataSubscription = {};
    timeChecker.Stop();
}

Task KdOverlayPanel::StartTimeChecker() {
    while (true) {
        // The wait comes first because OnActivated has already refreshed once. The repeat is
        // needed since the season's clock and the times in the news age without any new data.
        co_await Seconds{30};
        UpdateUI();
    }
}

void KdOverlayPanel::UpdateUI() {
    // Must stay ahead of the lines below, which dereference the guild and the rank info without a
    // check.
    if (!mapData->isLoadedSeasonMap()) return;
    const Guild& guild = *GuildManager::Instance()->guild;
    // After the season's end the food and artifacts read 0 and the map's buttons and news go away,
    // while the guild's coin and the season text below are still filled in.
    if (mapData->rankInfo->IsEnd()) {
        newsBox->SetActive(false);
        scrollToUserButton->SetActive(false);
        scrollToCastleButton->SetActive(false);
        foodText->SetText("0");
        artifactText->SetText("0");
    } else {
        const auto& unit = mapData->myUserInfo;
        // An id of 0 means that the player has no unit on the map, so there is nothing to scroll
        // to or draw.
        scrollToUserButton->SetActive(unit->id != 0);
        scrollToCastleButton->SetActive(mapData->GetMyCastle() != nullptr);
        if (unit->id != 0) userView->Init(unit);
        foodText->SetText(CurrencyConverter::ToCurrency(guild.food));
        artifactText->SetText(CurrencyConverter::ToCurrency(guild.artifact));
        UpdateLog();
    }
    guildResourcesTitleText->SetText(Localization::Format("길드재산"));
    worldCoinText->SetText(CurrencyConverter::ToCurrency(guild.coin));
    simpleInfoText->SetText(mapData->rankInfo->GetTimeText());
}

void KdOverlayPanel::UpdateLog() {
    const std::string text = LogText(mapData->logDatas, GuildManager::Instance()->guild->id, QZHttpManager::WorldNow(),
                                     Player::main().localHours);
    // Folded, the box shows the newest line only.
    newsText->SetText(std::string(FirstLines(text, isNewsOpen ? kOpenNewsLines : 1)));
    // The text is empty when the log holds no fight or loot, and the box is then hidden instead of
    // standing empty.
    newsBox->SetActive(!text.empty());
}

std::string KdOverlayPanel::LogText(const std::vector<std::shared_ptr<KdLog>>& logs, int guildId, DateTime now,
                                    int localHours) {
    std::string text;
    for (const auto& log : logs) {
        // Matches by ending, so longer codes pass too. Those get no sentence further down and show
        // just their time and cell.
        if (!log->code.ends_with("Attack") && !log->code.ends_with("Defence")) continue;
        // Each entry goes in front of the text so far, its line break first and then its words.
        // Logs A and B, in that order, become "B\nA\n", so the list has to run from oldest to
        // newest.
        text.insert(0, "\n");
        const std::vector<std::string> parts = Split(log->info, '>');
        if (parts.size() < 3) continue;
        // A won fight or a loot by attack is good. For the own guild, a lost fight and a loot with
        // the code "Defence" turn red.
        const bool isGood = (log->log == "Pvp" && parts[2] == "Win") || (log->log == "Loot" && log->code == "Attack");
        const char* color = log->guildId != guildId ? kOtherGuildColor : isGood ? kGoodColor : kBadColor;
        std::string sentence;
        if (log->code == "Attack" || log->code == "Defence") {
            if (log->log == "Pvp") sentence = PvpSentence(*log, parts);
            if (log->log == "Loot") sentence = LootSentence(parts);
        }
        const std::string prefix =
            FormatText("{0} [{1}-{2}] ", ChatRows::TimeText(log->created, now, localHours), log->x, log->y);
        // The colour wraps the sentence alone, leaving time and cell in the text's own colour;
        // names inside a fight or loot sentence carry their own colour.
        text.insert(0, prefix + (sentence.empty() ? "" : ColorExtension::ConvertColorText(sentence, color)));
    }
    return text;
}

void KdOverlayPanel::TouchedScrolltoUser() {
    // The button is hidden while the unit's id is 0, so the cell belongs to a real unit.
    mapViewer->ScrollToVector(mapData->myUserInfo->GetVector());
}

void KdOverlayPanel::TouchedScrolltoCastle() {
    // The castle is looked up again, as it may have gone since the button was last shown.
    if (const auto castle = mapData->GetMyCastle()) mapViewer->ScrollToVector(castle->GetVector());
}

void KdOverlayPanel::TouchedNews() {
    ExpanseNews(!isNewsOpen);
}

void KdOverlayPanel::ExpanseNews(bool isOpen) {
    isNewsOpen = isOpen;
    newsExpanseImage->SetLocalRotation(isNewsOpen ? 180 : 0);
    UpdateLog();
}

void KdOverlayPanel::TouchedResource(std::string_view type) {
    const auto resource = ParseExactEnum<KdResourceType>(type);
    // A name that matches no resource type exactly is ignored.
    if (!resource) return;
    const Handle<Text> text = *resource == KdResourceType::Coin   ? worldCoinText
                              : *resource == KdResourceType::Food ? foodText
                                                                  : artifactText;
    // The guild's coin is the world coin, whose icon is a jewel's.
    const Sprite icon = *resource == KdResourceType::Coin ? ResourceManager::GetJewelSprite(Jewel::Type::WorldCoin)
                                                          : ResourceManager::kingdomUI.GetSprite(std::string(type));
    // The popup is placed at the centre of the touched amount and takes over its colour.
    SimpleInfoPopup::Instance()->Show(text->box().CanvasRect().Center(), icon,
                                      KdMapData::GetResourceTypeName(*resource),
                                      KdMapData::GetResourceTypeDescription(*resource), text->GetColor());
}
