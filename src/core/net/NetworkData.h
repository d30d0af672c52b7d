#pragma once

#include <optional>
#include <string>

#include "core/net/JsonMap.h"
#include "core/net/QZData.h"

/// The envelope of every reply of the game server.
class NetworkData : public QZData {
public:
    std::string errorMessage;
    /// 0 is success.
    int errorCode = 0;
    /// The server's clock, if the reply gave it.
    std::optional<DateTime> now;
    JsonMap items;

    void Fields(FieldVisitor& visit) override;
};
