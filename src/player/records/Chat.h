/*
 * Declares a chat message as a plain record that can be built blank, for its fields to be filled
 * in through Fields, or complete from six values.
 */
#pragma once

#include <cstdint>
#include <string>

#include "core/net/QZData.h"
#include "engine/time/Clock.h"

inline namespace Datas {

/// One message of the guild chat.
class Chat : public QZData {
public:
    int64_t id = 0;
    std::string channel;
    int playerId = 0;
    std::string userName;
    std::string message;
    DateTime created;

    Chat() = default;
    Chat(int64_t id, std::string channel, int playerId, std::string userName, std::string message, DateTime created);

    void Fields(FieldVisitor& visit) override;
};

}  // namespace Datas
