#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/net/JsonMap.h"
#include "core/net/QZHttpManager.h"
#include "protocol/Endpoint.h"

/// The game's one way to call an endpoint of the server: `Api::Send<protocol::SetStructureAction>(body, onReply)`.
/// The request's name and members come from the endpoint's descriptor, so the game sends only what the server
/// reads.
namespace Api {

struct Options {
    /// A network failure asks the player to retry instead of calling back.
    bool needRetry = false;
    QZHttpManager::CachePolicy cachePolicy = QZHttpManager::CachePolicy::None;
    /// Seconds; 0 is the default.
    float timeout = 0;
    /// Put after the endpoint's name, as "?local=ko".
    std::string query;
    /// The busy sign stands from the sending until the reply step has run, and ends then also when the caller has
    /// gone; a reply step that touches a screen checks that the screen is still there.
    bool showsBusy = false;
};

/// Writes each member of a body into the request's map; an empty `std::optional` is left out, and a record that was
/// not written is null.
class BodyWriter {
public:
    explicit BodyWriter(JsonMap& map) : map(map) {}

    template <class Member, class... Options>
    void operator()(std::string_view name, const Member& member, const Options&...) const {
        if constexpr (protocol::IsOptional<Member>::value) {
            if (member) map.Set(name, *member);
        } else if constexpr (protocol::IsRecord<Member>::value) {
            map.SetJsonText(name, member.json.empty() ? "null" : member.json);
        } else {
            map.Set(name, member);
        }
    }

private:
    JsonMap& map;
};

/// The request's map of a body.
template <class Body>
JsonMap Write(const Body& body) {
    JsonMap map;
    BodyWriter writer(map);
    // One member list serves both directions, so it is not const; the writer changes nothing.
    const_cast<Body&>(body).Members(writer);
    return map;
}

/// `GameManager::GetServerUrl()`, where every endpoint's name follows.
std::string ServerUrl();
/// Queues the request that `Send` has made.
void Dispatch(std::string url, const JsonMap& body, QZHttpManager::YvHttpRequestDelegate onReply,
              const Options& options);

template <class Endpoint>
std::string Url(const Options& options = {}) {
    return ServerUrl() + std::string(Endpoint::kName) + options.query;
}

template <class Endpoint>
void Send(const typename Endpoint::Body& body, QZHttpManager::YvHttpRequestDelegate onReply = nullptr,
          const Options& options = {}) {
    Dispatch(Url<Endpoint>(options), Write(body), std::move(onReply), options);
}

/// For a cached reply that has turned out to be of no use, so that the next such request is sent.
template <class Endpoint>
void ForgetCached(const typename Endpoint::Body& body, const Options& options = {}) {
    QZHttpManager::Instance()->ForgetCached(Url<Endpoint>(options), Write(body));
}

}  // namespace Api
