#pragma once

#include <string>
#include <vector>

namespace server {

struct Backend;

/// Sends the server's own kingdom commands to the games that watch, on both command rooms: as records on "Cmd@" and
/// as the hosted chat service's texts on the server's channel. The server is their sender, with no player's id.
void RelayCommands(Backend& backend, const std::vector<std::string>& commands);

}  // namespace server
