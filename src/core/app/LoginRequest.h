#pragma once

// What the steps of the login share: a reply that lacks something fails its step, just as a refusal does.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/net/NetworkData.h"
#include "engine/base/FunctionRef.h"

constexpr float kLoginTimeoutSeconds = 30;

/// Lets `read` take what it needs from a successful reply. False for any other reply, and when `read` throws.
bool AcceptLoginReply(const NetworkData& reply, FunctionRef<void(const JsonMap& items)> read);

/// The text form of a text, number or bool. Both throw when the item is missing or something else.
std::string RequireText(const JsonMap& items, std::string_view name);
int64_t RequireInteger(const JsonMap& items, std::string_view name);
