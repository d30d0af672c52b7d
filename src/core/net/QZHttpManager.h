#pragma once

#include <chrono>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/framework/Singleton.h"
#include "core/net/NetworkData.h"
#include "core/net/ReplyCache.h"

struct HttpReply;

/// The one channel to the server's web API. It sends the queued requests one at a time, carries out the commands that
/// the server may send in place of an answer, and keeps the game's clock.
class QZHttpManager : public Singleton<QZHttpManager> {
public:
    using CachePolicy = ReplyCache::Policy;
    /// Called once, unless the request is dropped by `CancelAll` or answered by a command that ends the session.
    using YvHttpRequestDelegate = std::function<void(const NetworkData& reply)>;

    /// The device's id until a reply replaces it.
    std::optional<std::string> token;
    /// In seconds of game time.
    int defaultTimeout = 60;
    /// Requests are signed, and replies must be.
    bool needVerifyBody = false;
    std::map<std::string, std::string> commonHeaders;

    /// The game's clock in UTC: set by every reply and moved on by real time. Until the first use of the instance it is
    /// the device's.
    static DateTime ServerNow();
    /// The server's own clock, without the developer's shift of the game's: for what the server settles for every
    /// player alike, such as the kingdom's goals.
    static DateTime WorldNow();

    /// With `needRetry` a network failure asks the player to retry instead of calling back. Time-out 0 is the default.
    void Request(std::string url, const JsonMap& data, YvHttpRequestDelegate onResponseDelegate = nullptr,
                 bool needRetry = false, CachePolicy cachePolicy = CachePolicy::None, float timeout = 0);
    /// Drops every request without calling back.
    void CancelAll();
    /// For a cached reply that has turned out to be of no use, so that the next such request is sent.
    void ForgetCached(const std::string& url, const JsonMap& data) { cache.Forget(url, ToJsonText(data)); }

protected:
    void OnCreated() override;
    void OnDestroyed() override { CancelAll(); }

private:
    struct RequestInfo;
    using Queued = std::shared_ptr<RequestInfo>;

    void Update() override;
    void Pump();
    void Send(const Queued& request);
    void TimeOut(const Queued& request);
    void Receive(const Queued& request, const HttpReply& http);
    NetworkData ReadReply(const RequestInfo& request, const HttpReply& http);
    void VerifyReply(const HttpReply& http, const std::string& text) const;
    void SetClock(DateTime now);
    void HandleCode(const Queued& request, const NetworkData& reply);
    void OfferRetry(const Queued& request);
    void Finish(const Queued& request, const NetworkData& reply);
    bool IsHead(const Queued& request) const;

    std::deque<Queued> requestQueue;
    ReplyCache cache;
    float loopSeconds = 0;
    DateTime clockBase;
    /// The server's time in the newest reply that told it. A reply that tells no later time was made before that one,
    /// or is that one repeated on the way, and must not set the clock back.
    DateTime newestReplyTime{};
    /// The developer's shift of the clock, which `clockBase` holds.
    std::chrono::hours clockOffset{0};
    /// The engine's real time at which the clock stood at `clockBase`.
    double clockSetAt = 0;
};
