#pragma once

#include <functional>

class NetworkData;

/// Does what the reply says, and then calls `finish`, unless the command ends the session.
void CarryOutServerCommand(const NetworkData& reply, std::function<void()> finish);
