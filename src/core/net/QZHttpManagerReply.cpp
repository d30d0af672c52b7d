/*
 * Turns an HTTP reply into `NetworkData`: the body is unpacked, parsed and, where `needVerifyBody`
 * asks for it, checked against its signature. Only a reply that gets through these steps may move
 * the clock or enter the cache. A transport error, or an exception from parsing or verifying,
 * becomes a `NetworkData` with an error code, so the caller examines one type for success and
 * failure alike.
 */
#include "core/net/QZHttpManager.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/net/RequestInfo.h"
#include "core/net/Security.h"
#include "platform/Platform.h"
#include "platform/codec/Cipher.h"
#include "platform/codec/Gzip.h"
#include "platform/codec/JsonText.h"
#include "player/Player.h"

namespace {

constexpr size_t kLargestReply = 64 << 20;

std::string UncompressedText(const HttpReply& http) {
    if (!EqualsIgnoringCase(http.Header("Content-Encoding").value_or(""), "gzip")) return http.body;
    // A body labelled gzip that does not start as gzip is passed on as it came, and so is one that
    // fails to unpack; `Parse` then decides whether it is usable.
    if (!StartsWithGzipMagic(http.body)) {
        GameManager::DebugLog("NO GZIP");
        return http.body;
    }
    try {
        return Gunzip(http.body, kLargestReply);
    } catch (const GzipError& error) {
        GameManager::DebugLog(std::string("GZIP Decompress Error") + error.what());
        return http.body;
    }
}

NetworkData Parse(const std::string& text) {
    const auto json = ParseUntrustedJson(text);
    // A valid text such as `[1]` or `7` is refused too, since only an object can fill a
    // `NetworkData`.
    if (!json || !json->is_object()) throw std::runtime_error("JsonParsingError");
    return FromJson<NetworkData>(*json);
}

NetworkData Failure(protocol::Code code, std::string message) {
    NetworkData failure;
    failure.errorCode = Number(code);
    failure.errorMessage = std::move(message);
    return failure;
}

std::chrono::hours DebugClockOffset() {
    const bool applies = GameManager::isDebug() && AccountManager::Instance()->isLogin;
    return std::chrono::hours(applies ? Player::main().debugServerHours : 0);
}

}  // namespace

NetworkData QZHttpManager::ReadReply(const RequestInfo& request, const HttpReply& http) {
    const std::string text = UncompressedText(http);
    if (GameManager::isDebug()) {
        GameManager::DebugLog("YvHttpManager response: " + request.url + " response:" + request.Loggable(text));
    }
    // Comes before `VerifyReply`, which checks the signature with the token of this same reply. A
    // reply without the header leaves the earlier token in place.
    if (const auto newToken = http.Header("TOKEN")) token = newToken;
    if (!http.error.empty()) return Failure(protocol::Code::TransportError, http.error);
    try {
        NetworkData reply = Parse(text);
        if (needVerifyBody) VerifyReply(http, text);
        if (reply.now) {
            const std::chrono::hours offset = DebugClockOffset();
            // Replies can arrive out of order, so only a later time than any seen sets the clock.
            // With an older one just the change of offset is applied: going from 2 hours to 5 adds
            // 3 to `clockBase`.
            if (*reply.now > newestReplyTime) {
                newestReplyTime = *reply.now;
                SetClock(*reply.now + offset);
            } else {
                // The developer's shift of the clock still takes effect with the reply.
                clockBase += offset - clockOffset;
            }
            clockOffset = offset;
        }
        if (!reply.errorMessage.empty()) Log::Info(reply.errorMessage);
        // What is stored is the unpacked text, and only of a reply without an error code.
        if (reply.errorCode == 0) cache.Store(request.cachePolicy, request.url, request.json, text);
        return reply;
    } catch (const std::exception& error) {
        GameManager::HandleLog(error.what(), request.url + ":" + request.Loggable(text), Log::Kind::Exception);
        return Failure(protocol::Code::UnreadableReply, error.what());
    }
}

// The signature covers the text after unpacking, just as `Parse` sees it. A missing header or
// token counts as an empty text, and a signer other than this device throws, which `ReadReply`
// turns into `UnreadableReply`.
void QZHttpManager::VerifyReply(const HttpReply& http, const std::string& text) const {
    const auto signer = Security::cipher().SignerOf(http.Header("SUBTOKEN").value_or(""), text, token.value_or(""));
    if (signer != Platform::Get().device.uniqueId()) throw std::runtime_error("VerifyTokenError");
}
