/*
 * Answers a script's questions about the running game. The checks share one comparison and throw
 * with the actual value when it does not hold, while the descriptions come back as text. Widgets
 * and labels are read from a fresh `Screen` at each call, so they show the game as it is at that
 * moment.
 */
#include "driver/Reports.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>
#include <unistd.h>
#include <nlohmann/json.hpp>

#include "core/net/RecordJson.h"
#include "core/ui/Localization.h"
#include "driver/FrameStats.h"
#include "driver/Screen.h"
#include "engine/base/Numbers.h"
#include "engine/scene/Scene.h"
#include "engine/text/RichText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "player/DataManager.h"
#include "player/Player.h"

using Json = nlohmann::ordered_json;

namespace {

// Equality works between any two JSON values, order only between numbers. An unknown comparison
// between texts is therefore reported as a lack of order, since that test comes first.
bool Compare(const Json& actual, const std::string& comparison, const Json& expected) {
    if (comparison == "==") return actual == expected;
    if (comparison == "!=") return actual != expected;
    if (!actual.is_number() || !expected.is_number()) throw std::runtime_error("only numbers have an order");
    if (comparison == ">=") return actual >= expected;
    if (comparison == "<=") return actual <= expected;
    if (comparison == ">") return actual > expected;
    if (comparison == "<") return actual < expected;
    throw std::runtime_error("there is no comparison " + comparison);
}

/// What a label says in the game's own words: without what players wrote, which no translation covers.
std::string OwnWords(std::string text) {
    // The search goes on from where the cut began, because the rest of the text has moved up to
    // there. "A<noparse>x</noparse>B" becomes "AB"; a mark that is never closed takes everything
    // after it along.
    for (size_t from = text.find("<noparse>"); from != std::string::npos; from = text.find("<noparse>", from)) {
        const size_t end = text.find("</noparse>", from);
        text.erase(from,
                   end == std::string::npos ? std::string::npos : end + std::string_view("</noparse>").size() - from);
    }
    return text;
}

bool HasHangul(const std::string& text) {
    // Only whole syllables count; a lone letter such as "ㅋ" lies outside the range.
    return std::ranges::any_of(ReadRichText(text), [](const Letter& letter) {
        return letter.character >= U'가' && letter.character <= U'힣';
    });
}

int CountNodes(const Node& parent, std::string_view name) {
    int count = parent.name == name ? 1 : 0;
    for (const auto& child : parent.ChildList()) count += CountNodes(*child, name);
    return count;
}

}  // namespace

std::string SaveDocument() {
    return ToJsonText(DataManager::Instance()->player, JsonStyle::Document);
}

void CheckPlayer(const std::string& pointer, const std::string& comparison, const std::string& written) {
    // The value is copied out because the parsed document is a temporary. A pointer to a member
    // that does not exist throws here.
    Json actual = Json::parse(SaveDocument()).at(Json::json_pointer(pointer));
    Json expected = Json::parse(written, nullptr, false);
    // Text that is no valid JSON is taken literally, so a script can write a bare word without
    // JSON quotes. Against a string the written form is kept too: 5 is then compared as "5", not
    // as a number.
    if (expected.is_discarded() || actual.is_string()) expected = written;
    // The type hint is no entry of the map: three entries and the hint count as 3. On a list
    // `count` gives 0, so its full length stands.
    if (actual.is_structured() && expected.is_number()) actual = actual.size() - actual.count(kTypeHintMember);
    if (!Compare(actual, comparison, expected)) throw std::runtime_error("it is " + actual.dump());
}

void CheckNodeCount(const std::string& name, const std::string& comparison, const std::string& expected) {
    const int count = CountNodes(Scene::Get().Root(), name);
    // There is no fallback to plain text here; an expected count that is not valid JSON throws
    // from the parser.
    if (!Compare(count, comparison, Json::parse(expected)))
        throw std::runtime_error(fmt::format("there are {}", count));
}

std::string DescribeWidgets() {
    const Screen screen;
    std::string lines;
    for (const auto& [node, rect, text] : screen.Widgets()) {
        // Things on the field are listed as nodes without a box, so this leaves them out.
        if (!node->PeekBox()) continue;
        lines += fmt::format("{} [{:.0f} {:.0f} {:.0f} {:.0f}]", node->Path(), rect.x, rect.y, rect.width, rect.height);
        if (const auto* control = node->Peek<PointerArea>())
            lines += control->IsInteractable() ? " control" : " disabled";
        // Only a node with a `Text` yields a nonempty text, so the pointer is not null here.
        // Dumping as JSON escapes line breaks, which keeps each widget on one line.
        if (!text.empty()) lines += " " + Json(text).dump() + (node->Peek<Text>()->Overflows() ? " OVERFLOWS" : "");
        lines += '\n';
    }
    return lines;
}

double ResidentMegabytes() {
    double allPages = 0;
    double residentPages = 0;
    // The total comes first in the file and is read only to get to the resident count. If nothing
    // can be read, the result is 0. With pages of 4096 bytes, 25600 resident pages make 100.
    std::ifstream("/proc/self/statm") >> allPages >> residentPages;
    return residentPages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
}

std::string DescribeFaultyLabels() {
    const bool isKorean = Localization::systemLanguage() == SystemLanguage::Korean;
    const Screen screen;
    std::string lines;
    for (const auto& [node, rect, text] : screen.Widgets()) {
        if (text.empty()) continue;
        const std::string label = fmt::format("\n  {} {}", node->Path(), Json(text).dump());
        if (node->Peek<Text>()->Overflows()) lines += label + " overflows";
        // The raw text is needed here, since `OwnWords` cuts by tags that the widget's own text no
        // longer has.
        if (!isKorean && HasHangul(OwnWords(node->Peek<Text>()->GetText()))) lines += label + " is not translated";
    }
    return lines;
}

std::string DescribeStats(const FrameStats& frames) {
    const Player& player = Player::main();
    // The members are printed in the order written here. A fellowship count of 0 or 1 gives 0
    // returns, and 3 gives 2.
    Json stats{{"stage", player.stage},
               {"topClearStage", player.topClearStage},
               {"returns", std::max(player.fellowshipCount - 1, 0)},
               {"nodes", Scene::Get().NodeCount()},
               {"rssMb", RoundDecimals(ResidentMegabytes(), 1)},
               {"gameSeconds", RoundDecimals(frames.GameSeconds(), 2)},
               {"wallSeconds", RoundDecimals(frames.WallSeconds(), 3)},
               {"frameMsP50", RoundDecimals(frames.wall.Milliseconds(0.5), 3)},
               {"frameMsP99", RoundDecimals(frames.wall.Milliseconds(0.99), 3)},
               {"frameMsMax", RoundDecimals(frames.wall.LongestMilliseconds(), 3)}};
    if (frames.MostDrawCalls() > 0) stats["drawCallsMax"] = frames.MostDrawCalls();
    return stats.dump();
}
