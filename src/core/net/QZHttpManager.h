#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "core/framework/Singleton.h"
#include "core/net/NetworkData.h"

struct HttpReply;

/// The one channel to the server's web API. It sends the queued requests one at a time, carries out the commands that
/// the server may send in place of an answer, and keeps the game's clock.
class QZHttpManager : public Singleton<QZHttpManager> {
public:
    /// Where a successful reply is kept, to answer the same request from then on: in the preferences or in memory.
    enum class CachePolicy { None, Permanent, Impermanent };
    /// Called once, unless the request is dropped by `CancelAll` or answered by a command that ends the session.
    using YvHttpRequestDelegate = std::function<void(const NetworkData& reply)>;

    static constexpr int kTransportError = -1000;
    static constexpr int kUnreadableReply = -1001;
    static constexpr int kServerNetworkError = -1002;
    static constexpr int kTimedOut = -1003;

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

    /// With `needRetry` a network failure asks the player to retry instead of calling back. Time-out 0 is the default.
    void Request(std::string url, const JsonMap& data, YvHttpRequestDelegate onResponseDelegate = nullptr,
                 bool needRetry = false, CachePolicy cachePolicy = CachePolicy::None, float timeout = 0);
    /// Drops every request without calling back.
    void CancelAll();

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
    std::optional<NetworkData> ReadCache(const RequestInfo& request) const;
    void WriteCache(const RequestInfo& request, const std::string& text);
    void HandleCode(const Queued& request, const NetworkData& reply);
    void OfferRetry(const Queued& request);
    void Finish(const Queued& request, const NetworkData& reply);
    bool IsHead(const Queued& request) const;

    std::deque<Queued> requestQueue;
    std::map<std::string, std::string> impermamentCache;
    float loopSeconds = 0;
    DateTime clockBase;
    /// The engine's real time at which the clock stood at `clockBase`.
    double clockSetAt = 0;
};
