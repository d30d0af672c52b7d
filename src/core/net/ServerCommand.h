#pragma once

#include <functional>

class NetworkData;

/// Whether a reply's code tells the client to do something, rather than answering the request.
bool IsServerCommand(int errorCode);

/// Does what the reply says, and then calls `finish`, unless the command ends the session.
void CarryOutServerCommand(const NetworkData& reply, std::function<void()> finish);
