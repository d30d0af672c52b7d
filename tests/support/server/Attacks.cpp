#include "support/server/Attacks.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/codec/Cipher.h"

namespace server::attacks {
namespace {

constexpr size_t kShortFrameBytes = 126;

}  // namespace

std::string Header(const std::string& token, const std::string& endpoint, size_t bodyBytes) {
    return fmt::format("POST /wendrel/json/{} HTTP/1.1\r\nHost: x\r\ntoken: {}\r\nContent-Length: {}\r\n\r\n", endpoint,
                       token, bodyBytes);
}

std::string SocketOpening() {
    return "GET /socket.io/?EIO=4&transport=websocket HTTP/1.1\r\nHost: x\r\nUpgrade: websocket\r\n"
           "Connection: Upgrade\r\nSec-WebSocket-Key: dGhlIHNhbXBsZSBub25jZQ==\r\nSec-WebSocket-Version: 13\r\n\r\n";
}

std::string ClientFrame(const std::string& text) {
    std::string frame = "\x81";
    if (text.size() < kShortFrameBytes) {
        frame += static_cast<char>(0x80 | text.size());
    } else {
        frame += "\xfe";
        frame += static_cast<char>(text.size() >> 8);
        frame += static_cast<char>(text.size() & 0xff);
    }
    return frame + std::string(4, '\0') + text;
}

std::string SigningIn(const Cipher& cipher, const std::string& deviceId, const std::string& token, int64_t number) {
    const std::string signature = cipher.Sign(Cipher::RequestText("token", number, token), deviceId, token);
    return ClientFrame("40") + ClientFrame("42" + nlohmann::json::array({"token", token, signature, number}).dump());
}

std::string CostlyBody(size_t bytes) {
    std::string values;
    values.reserve(bytes);
    values = R"({"list":[)";
    while (values.size() + 3 < bytes) values += "0,";
    values.back() = ']';
    return values + "}";
}

}  // namespace server::attacks
