#include <regex>
#include <set>

#include "server/ServerFixture.h"
#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

/// What a refusal of a member says, as the checked members word it.
const std::regex kMemberRule(
    R"re("([A-Za-z0-9_]+)" must be a (text|whole number|number)(?: from (-?\d+(?:\.\d+)?(?:e[+-]?\d+)?) to)?)re");

/// Members that endpoints check themselves rather than through the checked members, so that the refusals do not
/// name them. Putting one where it is not read is only an extra member.
constexpr const char* kSelfCheckedMembers[] = {"num",         "playerId", "account", "killRate",     "point",
                                               "needRefresh", "saveData", "name",    "lastLoginTime"};

/// Values of the wrong kind, or of the right kind but out of every sensible range.
const std::vector<Json>& BadValues() {
    static const std::vector<Json> values{
        nullptr,
        true,
        "12",
        Json::array({1, 2}),
        Json::object({{"a", 1}}),
        0.5,
        -1,
        std::numeric_limits<int64_t>::max(),
        std::numeric_limits<int64_t>::min(),
        std::numeric_limits<uint64_t>::max(),
        1e308,
        -1e308,
        std::string(100'000, 'x'),
        "<color=red>boss</color><b>",
        "'; DROP TABLE accounts; --",
        "\" OR 1=1 --",
        "\u200f\u0000\u0007",
    };
    return values;
}

/// Feeds every endpoint bad bodies from one player, and with another's token, and checks that the server keeps
/// answering, refuses what it must and leaves the other players' rows as they were.
class EndpointFuzzTest : public ServerFixture {
protected:
    void SetUp() override {
        LogIn(victim);
        Save(victim, Player({{"topClearStage", 1500}, {"userName", "Victim"}}));
        // The other player leads a guild, on which a body that names it must not act.
        EXPECT_EQ(Call(victim, "guild/create_guild.php", {{"name", "Lanterns"}})["errorCode"], 0);
        // The kingdom's world is made at a member's first look, which the attacker's calls may be once it has a guild.
        EXPECT_EQ(Call(victim, "kingdom/get_datas.php", {{"season", 0}})["errorCode"], 0);
        LogIn(attacker);
        Save(attacker, Player({{"topClearStage", 1500}, {"userName", "Attacker"}}));
        attackerId = Sql("SELECT id FROM accounts ORDER BY id DESC LIMIT 1").at(0);
        attackerPlayerId = std::to_string(Account::kFirstPlayerId + std::stoll(attackerId));
        // Learning the bodies lets the server settle whatever it settles lazily before the rows are compared.
        for (const auto topic : EndpointTopics()) {
            for (const Endpoint& endpoint : topic) bodies[std::string(endpoint.name)] = LearnBody(endpoint.name);
        }
        before = TakeSnapshot();
    }

    void TearDown() override {
        const Snapshot after = TakeSnapshot();
        for (const auto& [table, rows] : after) {
            for (const auto& row : ChangedRows(before[table], rows)) {
                EXPECT_TRUE(IsAttackers(table, row)) << table << " changed: " << testing::PrintToString(row);
            }
        }
        EXPECT_THAT(faults, testing::IsEmpty());
    }

    /// A body that the endpoint takes, or the nearest one that its refusals tell of: each member that it names
    /// is given a value of its kind.
    Json LearnBody(std::string_view endpoint) {
        Json body = Json::object();
        for (int round = 0; round < 12; ++round) {
            const Json reply = Call(attacker, std::string(endpoint), body);
            std::smatch rule;
            const std::string message = reply["errorMessage"];
            if (!std::regex_search(message, rule, kMemberRule) || body.contains(rule[1].str())) break;
            const double low = rule[3].matched ? std::stod(rule[3]) : 0;
            if (rule[2] == "text")
                body[rule[1].str()] = "a";
            else if (rule[2] == "whole number")
                body[rule[1].str()] = std::max<int64_t>(0, int64_t(low));
            else
                body[rule[1].str()] = std::max(0.0, low);
        }
        return body;
    }

    /// Sends a body as it stands, which need not be JSON, and checks the envelope.
    Json SendRaw(Client& client, const std::string& endpoint, const std::string& text) {
        return Send(client, SignedRequest(client, endpoint, text));
    }

    /// Sends the bad bodies that every endpoint must refuse, whatever it reads.
    void SendMalformed(const std::string& endpoint, size_t depth, size_t members) {
        const std::string deep = std::string(depth, '[') + std::string(depth, ']');
        std::string wide = "{";
        for (size_t at = 0; at < members; ++at) wide += fmt::format("{}\"m{}\":{}", at ? "," : "", at, at);
        wide += "}";
        for (const std::string& text :
             {std::string("[]"), std::string("12"), std::string("\"a\""), std::string("null"), std::string("{"),
              std::string("{\"a\":\"\xff\xfe\"}"), std::string("{\"a\":\"\xc0\x80\"}"), std::string("{\"a\":1,}"),
              "{\"a\":" + deep + "}", wide}) {
            const Json reply = SendRaw(attacker, endpoint, text);
            EXPECT_NE(reply["errorCode"], 0) << endpoint << " took " << text.substr(0, 40);
        }
    }

    /// Each member of the learned body missing, of each wrong kind, and the body with extra members that claim
    /// to be the other player.
    void SendBadMembers(const std::string& endpoint, std::span<const Json> values) {
        Json body = bodies[endpoint];
        for (const char* name : kSelfCheckedMembers) {
            if (!body.contains(name)) body[name] = nullptr;
        }
        for (const auto& [name, good] : body.items()) {
            Json missing = body;
            missing.erase(name);
            Call(attacker, endpoint, missing);
            for (const Json& value : values) {
                Json changed = body;
                changed[name] = value;
                const Json reply = Call(attacker, endpoint, changed);
                // A learned member is checked by kind, so anything of another kind is refused.
                const bool wrongKind = good.is_string()   ? !value.is_string() && !value.is_null()
                                       : good.is_number() ? !value.is_number()
                                                          : false;
                if (bodies[endpoint].contains(name) && wrongKind) {
                    EXPECT_NE(reply["errorCode"], 0) << endpoint << " took " << name << " = " << value.dump();
                }
            }
        }
        Json claims = bodies[endpoint];
        claims.update({{"deviceId", victim.deviceId},
                       {"playerId", victimPlayerId()},
                       {"accountId", 1},
                       {"account", {{"deviceId", victim.deviceId}, {"socialId", ""}}},
                       {"token", victim.token},
                       {"guildId", std::stoll(Sql("SELECT id FROM guilds WHERE name = 'Lanterns'").at(0))}});
        Call(attacker, endpoint, claims);
    }

    /// The attacker's device signs, but the token is the other player's.
    void SendWithAnothersToken(const std::string& endpoint) {
        Client impostor{attacker.deviceId, victim.token};
        const Json reply = Call(impostor, endpoint, bodies[endpoint]);
        if (FindEndpoint(endpoint)->access == Access::LoggedIn) {
            EXPECT_EQ(reply["errorCode"], int(Code::BackToLogin)) << endpoint;
        }
    }

    int64_t victimPlayerId() const {
        return Account::kFirstPlayerId + std::stoll(Sql("SELECT min(id) FROM accounts").at(0));
    }

    /// A row of the attacker's own account, player or guild.
    bool IsAttackers(const std::string& table, const std::vector<std::string>& row) const {
        const auto guilds =
            Sql("SELECT guild_id FROM guild_members WHERE rank > 0 AND player_id = " + attackerPlayerId);
        for (const std::string& cell : row) {
            for (const std::string& guild : guilds) {
                if (cell == "guild_id=" + guild || (table == "guilds" && cell == "id=" + guild)) return true;
            }
            if (cell == "account_id=" + attackerId || (table == "accounts" && cell == "id=" + attackerId)) return true;
            if (cell == "player_id=" + attackerPlayerId || cell == "sender_id=" + attackerPlayerId) return true;
        }
        return table == "sqlite_sequence";
    }

    Client victim{"victim-device"};
    Client attacker{"attacker-device"};
    std::string attackerId, attackerPlayerId;
    std::map<std::string, Json> bodies;
    Snapshot before;
};

TEST_F(EndpointFuzzTest, EveryEndpointRefusesBadBodiesAndLeavesTheOtherPlayersAlone) {
    const std::vector<Json>& values = BadValues();
    // A short form: one value of each kind that a member can wrongly be.
    const std::vector<Json> someValues{values[0], values[2], values[3], values[4], values[5], values[9], values[13]};
    for (const auto& [endpoint, body] : bodies) {
        SendMalformed(endpoint, 100, 5'000);
        SendBadMembers(endpoint, someValues);
        SendWithAnothersToken(endpoint);
    }
    EXPECT_THAT(Sql("SELECT count(*) FROM accounts"), testing::ElementsAre("2"));
}

TEST_F(EndpointFuzzTest, DISABLED_EveryEndpointRefusesEveryBadBody) {
    for (const auto& [endpoint, body] : bodies) {
        SendMalformed(endpoint, 100'000, 50'000);
        SendBadMembers(endpoint, BadValues());
        SendWithAnothersToken(endpoint);
    }
}

}  // namespace
}  // namespace server
