/*
 * Starts a game server on a temporary folder and plays the devices that talk to it. Requests pass
 * from Call, on which LogIn and Save build, through SignedRequest to Send, which checks the reply
 * and keeps the client's token current. HTTP requests and socket credentials draw their numbers
 * from one counter. Sql and TakeSnapshot go around the server and open its database file directly.
 */
#include "server/ServerFixture.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include "platform/codec/Gzip.h"
#include "platform/files/Files.h"
#include "platform/files/Folders.h"
#include "platform/http/Url.h"
#include "platform/socketio/SocketIoClient.h"
#include "server/storage/SaveDocument.h"
#include "support/platform/Network.h"

namespace server {

// The lambdas in the options use members through this, among them faults, which is constructed
// after the options. That works because the server first starts at the end of the body.
ServerFixture::ServerFixture()
    : options{.dataFolder = folder.path() / "data",
              .contentFolder = folder.path() / "content",
              .cipher = {std::string(32, 'i'), std::string(36, 's')},
              .assemblyName = "Game",
              .now = [this] { return now.load(); },
              .reportFault = [this](const std::string& fault) { faults.push_back(fault); }} {
    // These two are copied from the program's own content. The tables below are empty but for one
    // skill, so a test writes the rows it needs.
    for (const char* file : {"admin_settings.json", "mails.json"}) {
        WriteContent(file, ReadWholeFile(FindProgramFolder("content") / file).value());
    }
    for (const char* table : {"upgradeBases", "equipBases", "runeBases", "creatureBases", "nameBases", "tipBases"}) {
        WriteContent(fmt::format("tables/{}.json", table), "[]");
    }
    WriteContent("tables/skillBases.json", R"([{"code":"Strike","coolTime":0.1}])");
    WriteContent("translations/en/a.json", R"({"확인":"OK"})");
    Restart();
}

void ServerFixture::WriteContent(const std::string& name, std::string_view text) {
    const auto file = options.contentFolder / name;
    create_directories(file.parent_path());
    ReplaceFile(file, text);
}

// emplace destroys the old server before it builds the new one, so two never hold the file at
// once. If the new one throws, server is left empty and url keeps its old value.
void ServerFixture::Restart() {
    server.emplace(options);
    url = server->url();
}

HttpRequest ServerFixture::SignedRequest(const Client& client, const std::string& endpoint, const std::string& body,
                                         std::optional<int64_t> number) const {
    // As the game does, it signs the endpoint's file name.
    const std::string path = endpoint.substr(0, endpoint.find('?'));
    // For "a/b.php?c=d/e" this gives b.php: the query is cut first, so its slash does not count.
    // Without a slash, rfind gives npos, and adding 1 makes it 0, the whole name.
    const std::string fileName = path.substr(path.rfind('/') + 1);
    // A number chosen by the test leaves the counter as it is, which lets a test repeat or skip
    // numbers.
    const int64_t signedNumber = number ? *number : ++lastRequestNumber;
    const std::string text = Cipher::RequestText(fileName, signedNumber, body);
    return {url + "/wendrel/json/" + endpoint,
            {{"token", client.token},
             {"requestNumber", std::to_string(signedNumber)},
             {"subToken", options.cipher.Sign(text, client.deviceId, client.token)},
             {"Accept-Encoding", "gzip"}},
            body};
}

Json ServerFixture::Send(Client& client, const HttpRequest& request) const {
    const HttpReply reply = PostAndWait(request);
    EXPECT_EQ(reply.status, 200) << reply.error;
    const std::string text = reply.Header("Content-Encoding") == "gzip" ? Gunzip(reply.body, 1 << 24) : reply.body;
    // The new token has to be taken over before the signature is checked, because the reply is
    // signed with it. The signature covers the unpacked text, not the gzip bytes.
    client.token = reply.Header("TOKEN").value_or(client.token);
    if (request.headers.contains("subToken")) {
        EXPECT_EQ(options.cipher.SignerOf(reply.Header("SUBTOKEN").value_or(""), text, client.token), client.deviceId);
    }

    Json envelope = Json::parse(text);
    EXPECT_TRUE(envelope["errorCode"].is_number() && envelope["errorMessage"].is_string() &&
                envelope["items"].is_object());
    // The reply must carry the fixture's time exactly, so a test should not move the clock while a
    // request is under way.
    EXPECT_EQ(envelope["now"], ToText(now));
    return envelope;
}

Json ServerFixture::Call(Client& client, const std::string& endpoint, const Json& body) const {
    return Send(client, SignedRequest(client, endpoint, body.dump()));
}

// Throws if the reply has no stamp, so a login that should be refused goes through Call instead.
// The stamp kept here is what Save sends from then on.
Json ServerFixture::LogIn(Client& client, const std::string& socialId, const std::string& playerId) const {
    const Json account = {{"deviceId", client.deviceId}, {"socialId", socialId}, {"debug", 1}};
    const Json reply = Call(client, "login_v2.php", {{"account", account}, {"playerId", playerId}});
    client.stamp = reply.at("items").at("lastLoginTime");
    return reply["items"];
}

// The document travels as a string inside the body. The error code is left to the caller, as many
// tests expect a refusal.
Json ServerFixture::Save(Client& client, const std::string& document) const {
    return Call(client, "save_player_v2.php", {{"saveData", document}, {"lastLoginTime", client.stamp}});
}

// Starts from zero progress, and the given members override it. The indented dump puts a space
// after each colon, which tests that search the text rely on.
std::string ServerFixture::Player(const Json& members) {
    Json player = {{"lastCreatedId", 0}, {"realElapsedTime", 0}};
    player.update(members);
    return AsRecord("Datas.Player, Game", player).dump(2);
}

// Returns nothing because ASSERT_TRUE needs a void function. A failure ends only this step, and
// the test itself goes on.
void ServerFixture::Connect(SocketIoClient& client) const {
    client.Open(url + "/socket.io/");
    ASSERT_TRUE(PollUntil(client, [&] { return client.isConnected(); }));
}

// Signs as for a request, with "token" in place of the file name and the token as the body. Signer
// and token are separate so that a test can pair one device with another's token.
Json ServerFixture::SocketCredentials(const Client& signer, const std::string& token) const {
    const int64_t number = ++lastRequestNumber;
    const std::string signature =
        options.cipher.Sign(Cipher::RequestText("token", number, token), signer.deviceId, token);
    return Json::array({token, signature, number});
}

Json ServerFixture::Authenticate(SocketIoClient& client, const Client& player) const {
    return Ask(client, "token", SocketCredentials(player, player.token));
}

// The answer stays null if no acknowledgement comes. To send an array as one argument, wrap it:
// [[1,2]] emits [1,2], while [1,2] emits two numbers.
Json ServerFixture::Ask(SocketIoClient& client, const std::string& event, const Json& argument) {
    Json answer;
    const Json arguments = argument.is_array() ? argument : Json::array({argument});
    client.EmitList(event, arguments, [&](const Json& answers) { answer = answers.at(0); });
    client.Settle(kPatience);
    client.Poll(0);
    return answer;
}

uint16_t ServerFixture::port() const {
    return static_cast<uint16_t>(std::stoi(Url::Parse(url)->port));
}

// Writable because tests also run UPDATE, which takes effect in the first step and gives no rows.
// Values come back as text, so a count is "3".
std::vector<std::string> ServerFixture::Sql(const std::string& sql) const {
    SQLite::Database database(options.dataFolder / "server.db", SQLite::OPEN_READWRITE);
    std::vector<std::string> values;
    for (SQLite::Statement row(database, sql); row.executeStep();) {
        const SQLite::Column value = row.getColumn(0);
        // A blob that does not unpack comes back as an empty string.
        values.push_back(value.isBlob() ? SaveDocument::Unpack(value.getString()).value_or("") : value.getString());
    }
    return values;
}

Snapshot ServerFixture::TakeSnapshot() const {
    SQLite::Database database(options.dataFolder / "server.db", SQLite::OPEN_READONLY);
    Snapshot snapshot;
    for (const std::string& table : Sql("SELECT name FROM sqlite_master WHERE type = 'table'")) {
        auto& rows = snapshot[table];
        // A table name cannot be bound as a parameter, so it is written into the statement in
        // quotes.
        SQLite::Statement query(database, fmt::format("SELECT * FROM \"{}\"", table));
        for (int column = 0; query.executeStep();) {
            std::vector<std::string> row;
            for (column = 0; column < query.getColumnCount(); ++column) {
                // The column's name goes with the value, so a changed row explains itself. Unlike
                // in Sql, blobs stay packed.
                row.push_back(std::string(query.getColumnName(column)) + "=" + query.getColumn(column).getString());
            }
            rows.insert(std::move(row));
        }
    }
    return snapshot;
}

// The algorithm needs sorted ranges, which multisets are. A row changed from gold=1 to gold=2
// appears twice, once with each value; of three equal rows against one, two are left.
std::vector<std::vector<std::string>> ServerFixture::ChangedRows(const std::multiset<std::vector<std::string>>& was,
                                                                 const std::multiset<std::vector<std::string>>& is) {
    std::vector<std::vector<std::string>> changed;
    std::ranges::set_symmetric_difference(was, is, std::back_inserter(changed));
    return changed;
}

}  // namespace server
