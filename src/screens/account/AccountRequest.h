#pragma once

#include <functional>
#include <string>

class JsonMap;
class NetworkData;

/// Sends one of the account panels' requests behind the busy overlay. The overlay ends with the reply even when the
/// panel that asked has been closed meanwhile; give a reply step that checks that its panel is still there.
namespace AccountRequest {

void Send(const std::string& endpoint, const JsonMap& request, bool needRetry,
          std::function<void(const NetworkData&)> onReply);

}  // namespace AccountRequest
