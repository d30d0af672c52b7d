#pragma once

#include <atomic>
#include <map>
#include <optional>
#include <set>

#include <gmock/gmock.h>

#include "platform/files/TemporaryFolder.h"
#include "platform/http/HttpMessage.h"
#include "server/GameServer.h"
#include "server/Json.h"
#include "server/ServerProcess.h"
#include "server/Time.h"

class SocketIoClient;

namespace server {

/// One device's side of the protocol.
struct Client {
    std::string deviceId;
    std::string token = deviceId;
    std::string stamp;
};

/// Every row of every table of the server's file, as text, by table; rows that are alike count one by one.
using Snapshot = std::map<std::string, std::multiset<std::vector<std::string>>>;

/// A real server on a small content folder of its own, and the steps of talking to it.
class ServerFixture : public testing::Test {
    friend class CapturedRequests;

protected:
    ServerFixture();

    void WriteContent(const std::string& name, std::string_view text);
    void Restart();

    /// Signed under the next number, as the game signs, unless the test chooses one.
    HttpRequest SignedRequest(const Client& client, const std::string& endpoint, const std::string& body,
                              std::optional<int64_t> number = std::nullopt) const;
    /// Checks the status, the envelope and, for a signed request, the reply's signature. Takes over a new token.
    Json Send(Client& client, const HttpRequest& request) const;
    Json Call(Client& client, const std::string& endpoint, const Json& body = Json::object()) const;
    /// The items of a login that must succeed.
    Json LogIn(Client& client, const std::string& socialId = "", const std::string& playerId = "") const;
    Json Save(Client& client, const std::string& document) const;
    static std::string Player(const Json& members);

    /// Opens a Socket.IO connection to the server.
    void Connect(SocketIoClient& client) const;
    /// What proves to the realtime channel that the token is the device's: the arguments of "token", under the next
    /// number.
    Json SocketCredentials(const Client& signer, const std::string& token) const;
    Json Authenticate(SocketIoClient& client, const Client& player) const;
    /// Emits the event, with the elements of an array as its arguments, and waits for the acknowledgement's first.
    static Json Ask(SocketIoClient& client, const std::string& event, const Json& argument);

    /// The port of `url`.
    uint16_t port() const;

    /// Runs SQL on the server's file and gives the first column, a blob as the save that it packs.
    std::vector<std::string> Sql(const std::string& sql) const;
    Snapshot TakeSnapshot() const;
    /// The rows of a table that are in only one of two snapshots.
    static std::vector<std::vector<std::string>> ChangedRows(const std::multiset<std::vector<std::string>>& was,
                                                             const std::multiset<std::vector<std::string>>& is);

    TemporaryFolder folder;
    SharedAtomic<Time> sharedNow{std::chrono::sys_days(std::chrono::year(2024) / 3 / 6) + std::chrono::hours(9)};
    /// A Wednesday, which also a server in a process of its own keeps.
    std::atomic<Time>& now = *sharedNow;
    ServerOptions options;
    std::vector<std::string> faults;
    std::optional<GameServer> server;
    /// The server's, unless a test serves from elsewhere.
    std::string url;
    /// The last number that a request or a socket was signed with. Requests may come from several threads.
    mutable std::atomic<int64_t> lastRequestNumber = 0;
    Client alice{"alice-device"};
    Client bob{"bob-device"};
};

}  // namespace server
