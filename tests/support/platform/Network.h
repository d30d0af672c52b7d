#pragma once

#include <chrono>
#include <functional>

#include "platform/http/HttpMessage.h"

class SocketIoClient;

/// Long enough for a loaded machine; a passing test never waits it out.
inline constexpr std::chrono::seconds kPatience{20};

HttpReply PostAndWait(HttpRequest request);

/// Polls in real time, with no back-off passing. False when the patience runs out first.
bool PollUntil(SocketIoClient& client, const std::function<bool()>& condition);
