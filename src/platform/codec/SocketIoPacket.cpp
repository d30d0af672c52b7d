/*
 * Converts between a packet and its text, which is a type prefix, an optional space, an optional
 * acknowledgement number and the payload, in that order. `Encode` and `Decode` share one table of
 * prefixes. The payload passes through as it is.
 */
#include "platform/codec/SocketIoPacket.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

using Type = SocketIoPacket::Type;

/// The first digit is Engine.IO's. Its 4 is "message", which Socket.IO divides with a second digit.
constexpr std::pair<Type, std::string_view> kPrefixes[] = {
    {Type::Open, "0"},     {Type::Close, "1"},       {Type::Ping, "2"},   {Type::Pong, "3"}, {Type::Noop, "6"},
    {Type::Connect, "40"}, {Type::Disconnect, "41"}, {Type::Event, "42"}, {Type::Ack, "43"}, {Type::ConnectError, "44"},
};

}  // namespace

// An event in space "/chat" with number 7 and payload ["a"] becomes 42/chat,7["a"]. The look-up is
// not checked, so a new `Type` needs its entry in `kPrefixes`.
std::string SocketIoPacket::Encode() const {
    std::string message(std::ranges::find(kPrefixes, type, &std::pair<Type, std::string_view>::first)->second);
    if (space != "/") message += space + ",";
    if (ackId) message += std::to_string(*ackId);
    return message + payload;
}

std::optional<SocketIoPacket> SocketIoPacket::Decode(std::string_view message) {
    // No prefix begins another, so the order of the table does not matter. A lone "4" matches
    // none.
    const auto prefix = std::ranges::find_if(kPrefixes, [&](auto& entry) { return message.starts_with(entry.second); });
    if (prefix == std::end(kPrefixes)) return std::nullopt;
    const bool isSocketIoMessage = message.starts_with('4');
    SocketIoPacket packet{prefix->first};
    message.remove_prefix(prefix->second.size());

    if (isSocketIoMessage && message.starts_with('/')) {
        // Without a comma the rest of the message is the space, and the `min` below keeps the
        // removal within the text.
        packet.space = message.substr(0, message.find(','));
        message.remove_prefix(std::min(packet.space.size() + 1, message.size()));
    }
    if (packet.type == Type::Event || packet.type == Type::Ack) {
        uint64_t id = 0;
        const auto [end, error] = std::from_chars(message.data(), message.data() + message.size(), id);
        // An event may lack a number: then nothing is parsed, `end` stays at the start and nothing
        // is removed. An acknowledgement must have one, and a number beyond 64 bits fails both.
        if (error == std::errc())
            packet.ackId = id;
        else if (error == std::errc::result_out_of_range || packet.type == Type::Ack)
            return std::nullopt;
        message.remove_prefix(end - message.data());
    }
    packet.payload = message;
    return packet;
}
