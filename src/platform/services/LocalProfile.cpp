/*
 * Keeps scores and achievement progress as two JSON objects in the preferences, each mapping ids
 * to numbers. A report reads the whole object, keeps the better value and sets the text again, so
 * it reaches the disk with the next save of the preferences. While signed out, reports change
 * nothing and complete with false, but the records can still be read.
 */
#include "platform/services/LocalProfile.h"

#include <nlohmann/json.hpp>

#include "platform/codec/Digest.h"
#include "platform/codec/JsonText.h"
#include "platform/preferences/Preferences.h"

namespace {

constexpr size_t kIdDigits = 16;
constexpr char kScoresKey[] = "LocalProfile.scores";
constexpr char kAchievementsKey[] = "LocalProfile.achievements";

// Stored text that is not a JSON object gives no records, and entries that are not numbers are
// skipped; the next KeepBest then writes the object without them.
template <class Value>
std::map<std::string, Value> ReadRecords(const Preferences& preferences, const char* key) {
    std::map<std::string, Value> records;
    const auto stored = ParseUntrustedJson(preferences.GetString(key));
    if (!stored || !stored->is_object()) return records;
    for (const auto& [id, value] : stored->items()) {
        if (value.is_number()) records[id] = value.template get<Value>();
    }
    return records;
}

template <class Value>
void KeepBest(Preferences& preferences, const char* key, const std::string& id, Value value) {
    auto records = ReadRecords<Value>(preferences, key);
    // A first report is stored as it is. With 120 stored, a report of 90 leaves 120 and one of 150
    // replaces it.
    Value& best = records.try_emplace(id, value).first->second;
    best = std::max(best, value);
    preferences.SetString(key, ToCompactJson(records));
}

}  // namespace

// The same device id gives the same profile id: "local-" and the first 16 digits of the hash.
LocalProfile::LocalProfile(const std::string& deviceId, Preferences& preferences)
    : id("local-" + Sha256Hex("profile:" + deviceId).substr(0, kIdDigits)), preferences(preferences) {}

void LocalProfile::Authenticate(Completion onDone) {
    isSignedIn = true;
    if (onDone) onDone(true);
}

void LocalProfile::ReportScore(const std::string& leaderboardId, int64_t score, Completion onDone) {
    if (isSignedIn) KeepBest(preferences, kScoresKey, leaderboardId, score);
    if (onDone) onDone(isSignedIn);
}

void LocalProfile::ReportProgress(const std::string& achievementId, double progress, Completion onDone) {
    if (isSignedIn) KeepBest(preferences, kAchievementsKey, achievementId, progress);
    if (onDone) onDone(isSignedIn);
}

std::map<std::string, int64_t> LocalProfile::scores() const {
    return ReadRecords<int64_t>(preferences, kScoresKey);
}

std::map<std::string, double> LocalProfile::achievements() const {
    return ReadRecords<double>(preferences, kAchievementsKey);
}
