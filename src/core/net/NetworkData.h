#pragma once

#include <optional>
#include <string>

#include "core/net/JsonMap.h"
#include "core/net/QZData.h"
#include "protocol/Codes.h"

/// The envelope of every reply of the game server.
class NetworkData : public QZData {
public:
    std::string errorMessage;
    /// A `protocol::Code`, kept as the number that came, so that a code unknown to this game passes through.
    int errorCode = 0;
    /// The server's clock, if the reply gave it.
    std::optional<DateTime> now;
    JsonMap items;

    void Fields(FieldVisitor& visit) override;
};
