#include "server/storage/SaveDocument.h"

#include <algorithm>

#include "platform/codec/JsonText.h"
#include "server/storage/Journal.h"

namespace server {
namespace {

bool IsAbsentOrListOf(const Json& list, bool (*isElement)(const Json&)) {
    return list.is_null() || (list.is_array() && std::all_of(list.begin(), list.end(), isElement));
}

bool IsPlayer(const Json& player, const std::string& assemblyName) {
    const auto isRecord = [](const Json& value) { return value.is_object(); };
    return TextOf(player, "__type") == TypeHint("Player", assemblyName) &&
           IsAbsentOrListOf(MemberOf(player, "heroes"), isRecord) &&
           IsAbsentOrListOf(MemberOf(player, "equips"), isRecord) &&
           IsAbsentOrListOf(MemberOf(player, "logs"), Journal::IsEntry) &&
           IsAbsentOrListOf(MemberOf(player, "stageLogs"), Journal::IsEntry);
}

std::optional<Progress> ProgressOf(const Json& player) {
    const Json& lastUnitId = MemberOf(player, "lastCreatedId");
    const Json& secondsPlayed = MemberOf(player, "realElapsedTime");
    if (!lastUnitId.is_number_integer() || !secondsPlayed.is_number()) return std::nullopt;
    return Progress{lastUnitId, secondsPlayed};
}

}  // namespace

std::optional<SaveDocument> SaveDocument::Read(std::string text, const std::string& assemblyName) {
    const auto player = ParseUntrustedJson(text);
    if (!player || !IsPlayer(*player, assemblyName)) return std::nullopt;
    const Json& topClearStage = MemberOf(*player, "topClearStage");
    return SaveDocument{
        .text = std::move(text),
        .progress = ProgressOf(*player),
        .topClearStage = topClearStage.is_number_integer() ? topClearStage.get<int>() : 0,
        .logs = MemberOf(*player, "logs"),
        .stageLogs = MemberOf(*player, "stageLogs"),
    };
}

std::optional<int64_t> SaveDocument::NewestLogId() const {
    std::optional<int64_t> newest;
    for (const Json& entry : logs) newest = std::max(newest, std::optional(entry.at("id").get<int64_t>()));
    return newest;
}

}  // namespace server
