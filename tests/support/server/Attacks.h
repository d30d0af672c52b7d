#pragma once

// What an attacker sends that no game would, as bytes: for the server's abuse tests and the siege benchmark.

#include <cstddef>
#include <cstdint>
#include <string>

struct Cipher;

namespace server::attacks {

/// A request's header for a body of `bodyBytes`, which need not follow.
std::string Header(const std::string& token, const std::string& endpoint, size_t bodyBytes);
/// The opening of a WebSocket for the realtime channel.
std::string SocketOpening();
/// A WebSocket text frame as a client sends it, masked with a key of zeros.
std::string ClientFrame(const std::string& text);
/// The frames that connect a socket and sign it in with the device's token, under a number that its login has not
/// taken.
std::string SigningIn(const Cipher& cipher, const std::string& deviceId, const std::string& token, int64_t number);
/// A JSON object of about `bytes`, of values so small that reading it as a tree would take the server a second.
std::string CostlyBody(size_t bytes);

}  // namespace server::attacks
