#pragma once

#include <any>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/Backend.h"
#include "server/api/Refusal.h"
#include "server/net/WebMessage.h"
#include "server/storage/Accounts.h"

namespace server {

/// Thrown by a call whose catch-up work (the kingdom, the gates, the leagues settled up to its moment) is not done
/// within its slice: what it settled so far is committed, other requests are served, and the call runs again from its
/// start. Thrown only before the call has changed anything but the settling.
struct MoreToSettle {};

/// One request as an endpoint sees it: unpacked, verified, and inside a transaction.
struct Call {
    const ServerOptions& options;
    const Content& content;
    Database& database;
    const Time now;
    const WebRequest& request;
    Json body;
    /// What the endpoint's `prepare` made of the body.
    std::any prepared;
    /// The device that signed the request, if one did.
    std::optional<std::string> signer;
    /// Whom the token names; unset for the endpoints that come before the login. The body never says who calls.
    Account account;
    /// Set by the login, for the reply's header.
    std::optional<std::string> issuedToken;
    /// What a refusal keeps all the same (a failed try, to count it), in a transaction of its own after the rollback.
    std::function<void()> keptAfterRefusal;
    /// Commands for the games that watch the kingdom ("KdSync" and a cell), sent on the command rooms once the call's
    /// changes are stored.
    std::vector<std::string> relayed;
    /// When this run of the call has had its share of the serving thread.
    std::chrono::steady_clock::time_point sliceEnd = std::chrono::steady_clock::time_point::max();

    /// Whether this call has had its share of the serving thread; catch-up work checks it between steps.
    bool IsPastSlice() const { return std::chrono::steady_clock::now() >= sliceEnd; }

    /// Members as a record of the game's data model.
    Json Record(std::string_view typeName, Json members) const {
        return AsRecord(TypeHint(typeName, options.assemblyName), std::move(members));
    }
};

/// A text member of at most `maxBytes`, or "" when it is absent or null. Anything else is refused.
std::string CheckedText(const Json& object, std::string_view name, size_t maxBytes = 256);

/// A whole number member within [min, max]. Anything else, also an absent member, is refused.
int64_t CheckedInteger(const Json& object, std::string_view name, int64_t min, int64_t max);
/// The whole number member `name`, read already, refused as by `CheckedInteger` outside a range that the call
/// sets, such as up to the running season.
int64_t CheckedWithin(std::string_view name, int64_t value, int64_t min, int64_t max);

/// A number member within [min, max]. Anything else, also an absent member, is refused.
double CheckedNumber(const Json& object, std::string_view name, double min, double max);

/// A player's text (a name, an introduction) without markup and invisible characters, trimmed; at most `maxBytes`
/// as sent.
std::string CheckedPlayerText(const Json& object, std::string_view name, size_t maxBytes);
/// The text as `CheckedPlayerText` leaves it, for a member that has been read already.
std::string PlayerText(std::string_view sent);

/// The text without anything written as a tag, "<...>", and without the characters that show nothing or turn the
/// text around (`unicode::IsInvisible`), so that no player's text can look like another's.
std::string StripMarkup(std::string_view text);

/// Refuses a call that would store what a player wrote while the disk is short, which keeps what is left for saves.
void RequireDiskRoom(const Call& call);

}  // namespace server
