#pragma once

#include <cstddef>

#include "server/net/WebMessage.h"

namespace server {

struct Backend;

/// The largest request body, before and after it is unpacked.
inline constexpr size_t kMaxBodyBytes = 16 << 20;

/// Answers one HTTP request. Below the API's path the answer is always status 200 and the game's reply envelope.
WebReply Answer(Backend& backend, const WebRequest& request);

/// How large a body the request whose header has come may have: the largest only for a logged-in player.
size_t BodyLimitOf(Backend& backend, const WebRequest& header);
/// The answer to a request whose body passes that limit, which is not read.
WebReply AnswerTooLarge(Backend& backend, const WebRequest& header);

}  // namespace server
