#pragma once

#include <map>
#include <optional>
#include <string>

#include "core/net/NetworkData.h"

/// Successful replies, kept to answer the same request from then on.
class ReplyCache {
public:
    /// `Permanent` keeps them in the preferences and `Impermanent` in memory.
    enum class Policy { None, Permanent, Impermanent };

    /// An entry that cannot be read counts as missing.
    std::optional<NetworkData> Find(Policy policy, const std::string& url, const std::string& json) const;
    void Store(Policy policy, const std::string& url, const std::string& json, const std::string& replyText);
    void Forget(const std::string& url, const std::string& json);

private:
    std::map<std::string, std::string> impermamentCache;
};
