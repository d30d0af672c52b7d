/*
 * Holds what a queued request can do by itself: stop its transfer, name its endpoint, hide secret
 * bodies from the log and turn into an `HttpRequest`. Building the `HttpRequest` changes nothing
 * in the queued request, so it can be built again for another sending.
 */
#include "core/net/RequestInfo.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/app/GameManager.h"
#include "core/framework/StringExtension.h"
#include "engine/base/Numbers.h"
#include "platform/codec/Gzip.h"
#include "protocol/AccountApi.h"
#include "protocol/RecoveryApi.h"

namespace {

constexpr int kShortestCompressed = 1000;
/// The requests whose bodies or replies hold a credential.
constexpr std::string_view kSecretEndpoints[] = {protocol::LogIn::kName, protocol::GetAccountKey::kName,
                                                 protocol::LoadAccount::kName, protocol::SetPushNotification::kName};

}  // namespace

void QZHttpManager::RequestInfo::Cancel() {
    requestedTime.reset();
    transfer.reset();
    status = Status::Cancel;
}

std::string QZHttpManager::RequestInfo::Endpoint() const {
    // Slashes at the end are cut first, or the last piece would be empty: ".../LogIn/" gives
    // "LogIn".
    const std::string path = url.substr(0, url.find_last_not_of('/') + 1);
    return path.substr(path.rfind('/') + 1);
}

std::string QZHttpManager::RequestInfo::FileName() const {
    // The query goes first, since a slash inside it would pass for the path's last one:
    // "a/b?x=1/2" gives "b".
    const std::string path = url.substr(0, url.find('?'));
    return path.substr(path.rfind('/') + 1);
}

std::string QZHttpManager::RequestInfo::Loggable(const std::string& body) const {
    return std::ranges::count(kSecretEndpoints, Endpoint()) > 0 ? "(withheld)" : body;
}

HttpRequest QZHttpManager::RequestInfo::ToHttpRequest() const {
    HttpRequest request{.url = url, .headers = headers, .body = {}};
    // The transport's own limit is for a paused game, and must not come before the request's.
    request.stallLimit = std::max(request.stallLimit, std::chrono::seconds(CeilToInt(timeout) + int64_t{1}));
    request.headers["Accept-Encoding"] = "gzip";
    // A length of 999 goes out plain and 1000 is compressed. The encoding header is added to the
    // copy alone, so it cannot stick to the queued request.
    if (StringExtension::Length(json) < kShortestCompressed) {
        request.body = json;
    } else {
        request.headers["Content-Encoding"] = "gzip";
        request.body = Gzip(json);
        GameManager::DebugLog(fmt::format("GZIP:{} >> {}", json.size(), request.body.size()));
    }
    return request;
}
