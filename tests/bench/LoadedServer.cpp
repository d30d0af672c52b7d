/*
 * Runs a game server inside the benchmark and plays the client's part against it. A numbered
 * device logs in and takes over the server's token, which then signs its later requests; these go
 * out through a blocking post that turns a missing or failed reply into an exception. The cores
 * are split before the server is built, and the calling thread moves to the other half afterwards,
 * so client threads must be started after that.
 */
#include "bench/LoadedServer.h"

#include <chrono>
#include <stdexcept>

#include <fmt/format.h>

#include "platform/codec/Gzip.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"

using server::Json;

namespace {

constexpr std::chrono::seconds kPatience{60};

}  // namespace

PlayerDevice PlayerDevice::Numbered(int index) {
    PlayerDevice device{.id = fmt::format("bench-device-{}", index)};
    device.token = device.id;
    // Index 0 ends in 1.1, index 199 in 1.200 and index 200 in 2.1, so neither of the last two
    // parts is ever zero.
    device.address = fmt::format("127.0.{}.{}", 1 + index / 200, 1 + index % 200);
    return device;
}

namespace {

/// The first or the second half of the cores in `all`.
cpu_set_t HalfOf(const cpu_set_t& all, bool isFirst) {
    std::vector<int> members;
    for (int core = 0; core < CPU_SETSIZE; ++core) {
        if (CPU_ISSET(core, &all)) members.push_back(core);
    }
    cpu_set_t half;
    CPU_ZERO(&half);
    // Rounds up, so of five cores the first half gets three and the second two.
    const size_t middle = (members.size() + 1) / 2;
    for (size_t index = 0; index < members.size(); ++index) {
        // A single core belongs to both halves, because the system refuses an empty set.
        if (members.size() == 1 || (index < middle) == isFirst) CPU_SET(members[index], &half);
    }
    return half;
}

}  // namespace

// Threads inherit the affinity of the thread that starts them, so this member has to stay declared
// before the server.
LoadedServer::Cores::Cores() {
    sched_getaffinity(0, sizeof all, &all);
    const cpu_set_t servers = HalfOf(all, true);
    sched_setaffinity(0, sizeof servers, &servers);
}

LoadedServer::LoadedServer() : options(server::ServerOptions::Shipped(folder.path())), server(options) {
    const cpu_set_t clients = HalfOf(cores.all, false);
    sched_setaffinity(0, sizeof clients, &clients);
}

LoadedServer::~LoadedServer() {
    // Zero means the calling thread, so the thread that made the server has to destroy it to get
    // its cores back.
    sched_setaffinity(0, sizeof cores.all, &cores.all);
}

uint16_t LoadedServer::port() const {
    const std::string host = server.host();
    return static_cast<uint16_t>(std::stoi(host.substr(host.rfind(':') + 1)));
}

double LoadedServer::LongestCallMs() const {
    return std::chrono::duration<double, std::milli>(server.LongestCall()).count();
}

HttpRequest LoadedServer::Request(const PlayerDevice& device, const std::string& endpoint,
                                  const std::string& body) const {
    // The game signs the file name of an endpoint, also of one in a folder.
    const std::string fileName = endpoint.substr(endpoint.rfind('/') + 1);
    // The same number goes into the signed text and the header. The signature covers the plain
    // body, not the packed one.
    const int64_t number = NextRequestNumber();
    const std::string text = Cipher::RequestText(fileName, number, body);
    HttpRequest request{server.url() + "/wendrel/json/" + endpoint,
                        {{"token", device.token},
                         {"requestNumber", std::to_string(number)},
                         {"subToken", options.cipher.Sign(text, device.id, device.token)},
                         {"Content-Encoding", "gzip"}},
                        Gzip(body)};
    request.localAddress = device.address;
    return request;
}

HttpReply LoadedServer::Send(HttpClient& client, HttpRequest request) {
    std::optional<HttpReply> reply;
    const HttpTransfer transfer = client.Post(std::move(request), [&](const HttpReply& done) { reply = done; });
    client.Settle(kPatience);
    client.Poll();
    if (!reply) throw std::runtime_error("A request had no reply");
    // Only a failed transfer throws here; the HTTP status is left to the caller.
    if (!reply->error.empty()) throw std::runtime_error("A request failed: " + reply->error);
    return *reply;
}

Json LoadedServer::Envelope(HttpClient& client, HttpRequest request) {
    const HttpReply reply = Send(client, std::move(request));
    if (reply.status != 200) throw std::runtime_error(fmt::format("The status was {}", reply.status));
    return Json::parse(reply.body);
}

void LoadedServer::LogIn(HttpClient& client, PlayerDevice& device) const {
    const Json body = {{"account", {{"deviceId", device.id}, {"debug", 1}}}, {"playerId", ""}};
    const HttpReply reply = Send(client, Request(device, "login_v2.php", body.dump()));
    const Json envelope = Json::parse(reply.body);
    if (envelope.at("errorCode") != 0) throw std::runtime_error(envelope.dump());
    // Replaced only once the error code is zero; until then the device's id serves as its token.
    device.token = reply.Header("TOKEN").value();
    device.stamp = envelope.at("items").at("lastLoginTime");
    device.playerId = envelope.at("items").at("playerId");
}

std::string LateGameSave() {
    return ReadWholeFile(FindProgramFolder("resources").parent_path() / "tests/journeys/saves/late-game.json").value();
}

double Percentile(const std::vector<double>& sorted, double share) {
    if (sorted.empty()) return 0;
    // The index is cut down, not rounded: half of ten waits gives 4.5, so the fifth is taken. A
    // share above 1 would read past the end.
    return sorted[static_cast<size_t>(share * static_cast<double>(sorted.size() - 1))];
}
