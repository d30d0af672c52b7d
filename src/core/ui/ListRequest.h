#pragma once

#include <functional>
#include <string>

class Component;
class JsonMap;
class NetworkData;

/// The download of a list behind the busy sign, for the pages that show what they downloaded last whether or not a
/// new download comes.
namespace ListRequest {

/// `keep` stores a reply that came without an error, and the network error box tells of any other; `show` runs after
/// either, before the busy sign ends. Nothing of the reply runs once `owner` is gone.
void Send(Component& owner, const std::string& endpoint, const JsonMap& request,
          std::function<void(const NetworkData&)> keep, std::function<void()> show);

}  // namespace ListRequest
