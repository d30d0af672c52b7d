#pragma once

#include <functional>

#include "core/net/Api.h"

class Component;
class NetworkData;

/// The download of a list behind the busy sign, for the pages that show what they downloaded last whether or not a
/// new download comes.
namespace ListRequest {

using Keep = std::function<void(const NetworkData&)>;
using Show = std::function<void()>;

/// `send` sends the request with the callback that it is given.
void Send(Component& owner, const std::function<void(QZHttpManager::YvHttpRequestDelegate)>& send, Keep keep,
          Show show);

/// `keep` stores a reply that came without an error, and the network error box tells of any other; `show` runs after
/// either, before the busy sign ends. Nothing of the reply runs once `owner` is gone.
template <class Endpoint>
void Send(Component& owner, const typename Endpoint::Body& body, Keep keep, Show show) {
    Send(
        owner, [&body](auto onReply) { Api::Send<Endpoint>(body, std::move(onReply)); }, std::move(keep),
        std::move(show));
}

}  // namespace ListRequest
