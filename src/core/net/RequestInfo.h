#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "core/net/QZHttpManager.h"
#include "platform/http/HttpClient.h"

/// One request of the queue.
struct QZHttpManager::RequestInfo {
    enum class Status { Waiting, Running, Cancel };

    Status status = Status::Waiting;
    bool needRetry = false;
    std::string url;
    std::string json;
    /// Fixed when it is queued, so a later change of token does not reach it.
    std::map<std::string, std::string> headers;
    /// Whether each sending gets a number and a sub-token of its own.
    bool isSigned = false;
    YvHttpRequestDelegate onResponseDelegate;
    CachePolicy cachePolicy = CachePolicy::None;
    float timeout = 0;
    HttpTransfer transfer;
    /// In game time, and only while a transfer is under way: a request that waits for the player cannot time out.
    std::optional<double> requestedTime;

    void Cancel();
    /// The last piece of the address, with its query.
    std::string Endpoint() const;
    /// The last piece of the address's path, which the signature covers.
    std::string FileName() const;
    /// A body of this exchange as it may be logged: not at all where it carries a credential.
    std::string Loggable(const std::string& body) const;
    HttpRequest ToHttpRequest() const;
};
