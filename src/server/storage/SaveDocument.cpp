/*
 * Parses a player's save and draws from it the few values that the server keeps beside the text.
 * `Read` collects handles to the wanted members in a `PlayerView`, refuses the save unless its
 * type hint and lists fit, and then builds the document. A progress or stage number of the wrong
 * type doesn't refuse the save; it becomes none or 0. `Unpack` goes the other way, from the stored
 * bytes to the text. Handles and string views point into the borrowed parser, so results are
 * copied out while it is still held.
 */
#include "server/storage/SaveDocument.h"

#include <algorithm>
#include <cmath>

#include "platform/codec/Digest.h"
#include "platform/codec/Gzip.h"
#include "platform/codec/JsonParser.h"
#include "server/api/Call.h"
#include "server/api/WebApi.h"

namespace server {
namespace {

using Member = std::optional<JsonValue>;

/// An absent member counts as null.
bool IsAbsentOrListOf(Member list, bool (*isElement)(JsonValue)) {
    if (!list || list->is_null()) return true;
    // The type is tested first because converting anything but an array throws.
    return list->is_array() && std::ranges::all_of(simdjson::dom::array(*list), isElement);
}

bool IsRecord(JsonValue value) {
    return value.is_object();
}

bool IsEntry(JsonValue entry) {
    JsonValue id;
    // `get` gives an error code, which is zero on success, so the negation means that an id was
    // found. An id above the `int64_t` range fails `is_int64`, which lets `NewestLogId` and
    // `Journal::Record` read ids without checking again.
    return IsRecord(entry) && !entry.at_key("id").get(id) && id.is_int64();
}

Json TreeOf(Member value) {
    return value ? ToOrderedJson(*value) : Json();
}

/// The little that the server reads of a save, found in one pass over the player's members.
struct PlayerView {
    std::string_view typeHint;
    Member heroes, equips, logs, stageLogs, lastUnitId, secondsPlayed, topClearStage, userName, heroScrolls;

    explicit PlayerView(simdjson::dom::object player) {
        const std::pair<std::string_view, Member*> wanted[] = {{"heroes", &heroes},
                                                               {"equips", &equips},
                                                               {"logs", &logs},
                                                               {"stageLogs", &stageLogs},
                                                               {"lastCreatedId", &lastUnitId},
                                                               {"realElapsedTime", &secondsPlayed},
                                                               {"topClearStage", &topClearStage},
                                                               {"userName", &userName},
                                                               {"stackedHeroScroll", &heroScrolls}};
        for (const auto member : player) {
            if (member.key == kTypeHint) typeHint = ::TextOf(member.value);
            for (const auto& [name, found] : wanted) {
                // There is no early exit, so when a name is repeated its last value wins.
                if (member.key == name) *found = member.value;
            }
        }
    }

    bool IsPlayer(const std::string& assemblyName) const {
        return typeHint == TypeHint("Player", assemblyName) && IsAbsentOrListOf(heroes, IsRecord) &&
               IsAbsentOrListOf(equips, IsRecord) && IsAbsentOrListOf(logs, IsEntry) &&
               IsAbsentOrListOf(stageLogs, IsEntry);
    }

    std::optional<Progress> ProgressOf() const {
        // Both values or none: half a progress could not order uploads. The seconds may be whole
        // or fractional, but the unit id must be an integer.
        if (!lastUnitId || !lastUnitId->is_int64() || !secondsPlayed || !secondsPlayed->is_number()) {
            return std::nullopt;
        }
        return Progress{int64_t(*lastUnitId), double(*secondsPlayed)};
    }

    /// Held and spent on heroes, in all; 0 for what no game would write.
    double HeroScrolls() const {
        const double scrolls = heroScrolls && heroScrolls->is_number() ? double(*heroScrolls) : 0;
        return std::isfinite(scrolls) && scrolls > 0 ? scrolls : 0;
    }

    int TopClearStage() const {
        // 3000000000 fits `int64_t` but not `int`, so it gives 0 instead of a wrapped stage.
        const bool fits = topClearStage && topClearStage->is_int64() && std::in_range<int>(int64_t(*topClearStage));
        return fits ? static_cast<int>(int64_t(*topClearStage)) : 0;
    }

    static constexpr std::string_view kTypeHint = "__type";
};

}  // namespace

std::optional<SaveDocument> SaveDocument::Read(std::string text, const std::string& assemblyName,
                                               std::optional<std::string> packed) {
    const auto parser = JsonParser::Borrow();
    const auto player = parser->Parse(text);
    if (!player || !IsRecord(*player)) return std::nullopt;
    const PlayerView view(*player);
    if (!view.IsPlayer(assemblyName)) return std::nullopt;
    // A given `packed` is not compared with `text`, so it has to come from the same body.
    if (!packed) packed = Gzip(ToCompactJson(Json{{kSaveMember, text}}));
    // Must be taken before the initializer below, whose first member moves `text` away. The view
    // is still good after that move, since its values lie in the parser and not in `text`.
    const uint32_t checksum = Checksum(text);
    return SaveDocument{
        .text = std::move(text),
        .packed = std::move(*packed),
        .checksum = checksum,
        .progress = view.ProgressOf(),
        .topClearStage = view.TopClearStage(),
        .heroScrolls = view.HeroScrolls(),
        .userName = view.userName ? StripMarkup(::TextOf(*view.userName)) : "",
        .logs = TreeOf(view.logs),
        .stageLogs = TreeOf(view.stageLogs),
    };
}

std::optional<std::string> SaveDocument::Unpack(std::string_view packed) {
    std::string body;
    try {
        body = Gunzip(packed, kMaxBodyBytes);
    } catch (const GzipError&) {
        return std::nullopt;
    }
    const auto parser = JsonParser::Borrow();
    const auto value = parser->Parse(body);
    if (!value || !value->is_object()) return std::nullopt;
    // The last of the same name, as the body's reader takes it.
    std::optional<std::string_view> text;
    for (const auto member : simdjson::dom::object(*value)) {
        if (member.key != kSaveMember) continue;
        // A later member that is no string clears an earlier text: a string followed by a 1 under
        // the same name gives none.
        text = member.value.is_string() ? std::optional(::TextOf(member.value)) : std::nullopt;
    }
    return text ? std::optional<std::string>(*text) : std::nullopt;
}

std::optional<int64_t> SaveDocument::NewestLogId() const {
    std::optional<int64_t> newest;
    // An empty optional compares below every value, so the first id always replaces it. Taking the
    // maximum means that the log need not be sorted.
    for (const Json& entry : logs) newest = std::max(newest, std::optional(entry.at("id").get<int64_t>()));
    return newest;
}

}  // namespace server
