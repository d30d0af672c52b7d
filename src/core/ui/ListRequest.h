#pragma once

#include <functional>

class Component;
class NetworkData;

/// The reply step of a list's download, for the pages that show what they downloaded last whether or not a new
/// download comes. The download is sent behind the busy sign (`Api::Options::showsBusy`).
namespace ListRequest {

using Keep = std::function<void(const NetworkData&)>;
using Show = std::function<void()>;

/// `keep` stores a reply that came without an error, and the network error box tells of any other; `show` runs after
/// either. Nothing of the reply runs once `owner` is gone.
std::function<void(const NetworkData&)> Replies(Component& owner, Keep keep, Show show);

}  // namespace ListRequest
