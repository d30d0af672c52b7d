/*
 * Answers a repeated request from an earlier reply text, filed under its address followed by its
 * JSON body. `Store` writes the raw text to one of two places by policy, and `Find` reads the same
 * place and parses the text anew. All three methods build the key through `KeyOf`, or they would
 * miss each other's entries.
 */
#include "core/net/ReplyCache.h"

#include "core/net/RecordType.h"
#include "core/net/TextMap.h"
#include "platform/Platform.h"

namespace {

/// The game's own server takes another port at every start, which must not make it another server.
std::string KeyOf(std::string url, const std::string& json) {
    constexpr std::string_view kLoopback = "http://127.0.0.1";
    if (url.starts_with(kLoopback) && url[kLoopback.size()] == ':') {
        url.erase(kLoopback.size(), url.find('/', kLoopback.size()) - kLoopback.size());
    }
    return url + json;
}

}  // namespace

std::optional<NetworkData> ReplyCache::Find(Policy policy, const std::string& url, const std::string& json) const {
    if (policy == Policy::None) return std::nullopt;
    const std::string key = KeyOf(url, json);
    const std::string text =
        policy == Policy::Permanent ? Platform::Get().preferences.GetString(key) : ValueOr(impermamentCache, key);
    if (text.empty()) return std::nullopt;
    try {
        return FromJsonText<NetworkData>(text);
    } catch (const RecordError&) {
        return std::nullopt;
    }
}

void ReplyCache::Store(Policy policy, const std::string& url, const std::string& json, const std::string& replyText) {
    if (policy == Policy::Impermanent) impermamentCache[KeyOf(url, json)] = replyText;
    if (policy != Policy::Permanent) return;
    Preferences& preferences = Platform::Get().preferences;
    preferences.SetString(KeyOf(url, json), replyText);
    preferences.Save();
}

void ReplyCache::Forget(const std::string& url, const std::string& json) {
    // No policy is passed, so both places are cleared.
    impermamentCache.erase(KeyOf(url, json));
    Platform::Get().preferences.DeleteKey(KeyOf(url, json));
}
