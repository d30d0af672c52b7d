/*
 * Sends queued requests one at a time: the head keeps its place from its sending until Finish
 * removes it and pumps the next. Request and Update call Pump, which sends a waiting head or times
 * out a running one. A reply goes through Receive to HandleCode, which finishes the request,
 * carries out a command or offers a retry; a cached reply goes there straight from Send. The clock
 * is a base time plus the real time since it was set.
 */
#include "core/net/QZHttpManager.h"

#include <fmt/format.h>

#include "core/app/GameManager.h"
#include "core/net/RequestInfo.h"
#include "core/net/Security.h"
#include "core/net/ServerCommand.h"
#include "core/ui/QZMsgBox.h"
#include "engine/base/Numbers.h"
#include "engine/time/Time.h"
#include "platform/Platform.h"

namespace {

// Update looks at the queue once more than this has passed, which bounds how late a time-out or a
// granted retry is noticed.
constexpr float kPumpSeconds = 0.1f;
void ReportToAnalytics(const std::string& endpoint, const NetworkData& reply, double seconds) {
    if (GameManager::isTestUser()) return;
    const std::string reachability = Platform::Get().device.reachability();
    const int64_t value = ToInt64(seconds) * 100;
    if (reply.errorCode == 0) return GameManager::LogEvent("RequestSuccess", endpoint, reachability, value);
    const std::string label = fmt::format("({0}:{1}){2}", reply.errorCode, reachability, reply.errorMessage);
    GameManager::LogEvent("RequestError", endpoint, label, value);
}

}  // namespace

void QZHttpManager::OnCreated() {
    SetClock(Clock::Get().UtcNow());
}

DateTime QZHttpManager::ServerNow() {
    if (!IsInstanced()) return Clock::Get().UtcNow();
    const QZHttpManager& self = *Instance();
    // With a base of 12:00:00 set at real time 50, a call at real time 65 gives 12:00:15.
    return AddSeconds(self.clockBase, Time::RealNow() - self.clockSetAt);
}

DateTime QZHttpManager::WorldNow() {
    // The base includes the shift, so it is taken off again: with a shift of 3 hours, 15:00
    // becomes 12:00.
    return ServerNow() - (IsInstanced() ? Instance()->clockOffset : std::chrono::hours(0));
}

void QZHttpManager::SetClock(DateTime now) {
    clockBase = now;
    clockSetAt = Time::RealNow();
}

void QZHttpManager::Request(std::string url, const JsonMap& data, YvHttpRequestDelegate onResponseDelegate,
                            bool needRetry, CachePolicy cachePolicy, float timeout) {
    if (!token) token = Platform::Get().device.uniqueId();

    const auto request = std::make_shared<RequestInfo>();
    request->needRetry = needRetry;
    request->url = std::move(url);
    // Written out now, so what the caller does to the data later does not reach the request.
    request->json = ToJsonText(data);
    request->headers = commonHeaders;
    request->headers["token"] = *token;
    request->isSigned = needVerifyBody;
    request->onResponseDelegate = std::move(onResponseDelegate);
    request->cachePolicy = cachePolicy;
    request->timeout = timeout > 0 ? timeout : static_cast<float>(defaultTimeout);
    requestQueue.push_back(request);
    // With nothing ahead the request is sent here, and a cached reply can call back before Request
    // returns.
    Pump();
}

void QZHttpManager::CancelAll() {
    // Only the head is ever sent, so no other request has a transfer to cancel.
    if (!requestQueue.empty()) requestQueue.front()->Cancel();
    requestQueue.clear();
}

void QZHttpManager::Update() {
    loopSeconds += Time::RealDelta();
    if (loopSeconds <= kPumpSeconds) return;
    loopSeconds = 0;
    Pump();
}

void QZHttpManager::Pump() {
    if (requestQueue.empty()) return;
    // A pointer of its own, since the calls below can take the request off the queue.
    const Queued head = requestQueue.front();
    // Receive clears the requested time, so a head that has its reply but waits for a command or a
    // retry does not time out.
    if (head->status == RequestInfo::Status::Waiting) {
        Send(head);
    } else if (head->requestedTime && Time::Now() - *head->requestedTime >= head->timeout) {
        TimeOut(head);
    }
}

void QZHttpManager::Send(const Queued& request) {
    // Marked first: a cached reply runs the callback from within this call, and a Request made
    // there pumps while this one is still the head.
    request->status = RequestInfo::Status::Running;
    if (GameManager::isDebug()) {
        GameManager::DebugLog("YvHttpManager request:" + request->url);
        GameManager::DebugLog("YvHttpManager json:\n" + request->Loggable(request->json));
    }
    if (const auto cached = cache.Find(request->cachePolicy, request->url, request->json)) {
        GameManager::DebugLog("YvHttpManager Caching response: " + request->url);
        ReportToAnalytics(request->Endpoint(), *cached, 0);
        return HandleCode(request, *cached);
    }
    if (request->isSigned) {
        // Signed afresh, so that a request sent again after a lost reply is not refused as a replay.
        const auto signature = Security::SignRequest(request->FileName(), request->json, request->headers.at("token"));
        request->headers["requestNumber"] = std::to_string(signature.number);
        request->headers["subToken"] = signature.subToken;
    }
    request->requestedTime = Time::Now();
    // The request owns its transfer, which therefore must not own the request.
    const auto onDone = [this, weak = std::weak_ptr(request)](const HttpReply& http) {
        if (const Queued live = weak.lock()) Receive(live, http);
    };
    request->transfer = Platform::Get().http.Post(request->ToHttpRequest(), WhileAlive(onDone));
}

void QZHttpManager::TimeOut(const Queued& request) {
    request->Cancel();
    if (request->needRetry) return OfferRetry(request);
    // No reply exists, so one is made up here and goes straight to Finish, past the analytics and
    // the handling of codes.
    NetworkData failure;
    failure.errorCode = Number(protocol::Code::TimedOut);
    failure.errorMessage = "QZHttpNetwork Connection Fail";
    Finish(request, failure);
}

void QZHttpManager::Receive(const Queued& request, const HttpReply& http) {
    const double seconds = Time::Now() - request->requestedTime.value();
    request->requestedTime.reset();
    const NetworkData reply = ReadReply(*request, http);
    if (reply.errorCode != 0) {
        Log::Info(fmt::format("YvHttpManager response Error: {} {}", reply.errorCode, reply.errorMessage));
    }
    ReportToAnalytics(request->Endpoint(), reply, seconds);
    HandleCode(request, reply);
}

void QZHttpManager::HandleCode(const Queued& request, const NetworkData& reply) {
    const int code = reply.errorCode;
    if (protocol::IsCommand(code)) {
        // The request stays at the head until the command reports back, which holds up those
        // behind it. The reply is captured by value because that may happen after this call has
        // returned.
        return CarryOutServerCommand(reply, WhileAlive([this, request, reply] { Finish(request, reply); }));
    }
    if (protocol::IsNetworkFailure(code)) {
        if (request->needRetry) return OfferRetry(request);
    } else if ((code < 0 || code > Number(protocol::Code::LastRefusal)) && GameManager::isDebug()) {
        QZMsgBox::Show(fmt::format("{}({})", reply.errorMessage, code), "오류(DebugBuild)");  // not translated
    }
    Finish(request, reply);
}

void QZHttpManager::OfferRetry(const Queued& request) {
    // The request has kept its place, so the next Pump sends it again; until then the queue stands
    // still.
    GameManager::ShowNetworkRetryPopup([request] { request->status = RequestInfo::Status::Waiting; });
}

void QZHttpManager::Finish(const Queued& request, const NetworkData& reply) {
    // A request that CancelAll dropped, perhaps while a command ran, ends here without a callback.
    if (!IsHead(request)) return;
    if (request->onResponseDelegate) Log::Contain([&] { request->onResponseDelegate(reply); });
    // The callback may have called CancelAll and queued anew; popping then would remove a
    // different request.
    if (!IsHead(request)) return;
    requestQueue.pop_front();
    Pump();
}

bool QZHttpManager::IsHead(const Queued& request) const {
    return !requestQueue.empty() && requestQueue.front() == request;
}
