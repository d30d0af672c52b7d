#include <cstdio>
#include <random>
#include <thread>

#include "platform/codec/Gzip.h"
#include "server/ServerFixture.h"
#include "server/ServerProcess.h"
#include "server/storage/Guilds.h"
#include "support/platform/Network.h"

namespace server {
namespace {

using namespace std::chrono_literals;

/// What the server acknowledged to one player before it was killed.
struct Acknowledged {
    int lastSave = 0;
    int saves = 0;
    std::vector<std::string> lines;
};

/// The server killed from outside again and again while its players save and talk in their guild, and started again
/// on its file each time: nothing that it acknowledged may be lost, and the file must stay whole.
class KillTest : public ServerFixture {
protected:
    static constexpr int kPlayers = 8;

    KillTest() {
        // The server in a process of its own keeps the real clock, since the chat's pacing needs time to pass.
        now = std::chrono::floor<std::chrono::seconds>(std::chrono::system_clock::now());
        Restart();
        for (int player = 0; player < kPlayers; ++player) {
            players.push_back({fmt::format("player-{}-device", player)});
            const Json account = LogIn(players.back());
            accountIds.push_back(account["accountId"]);
            playerIds.push_back(account["playerId"]);
        }
        const int64_t at = Seconds(now);
        Sql(fmt::format(
            "INSERT INTO guilds (id, name, member_max, active_at, settled_at) VALUES (1, 'Keep', 20, {0}, {0})", at));
        for (int player = 0; player < kPlayers; ++player) {
            Sql(
                fmt::format("INSERT INTO guild_members (guild_id, player_id, name, rank, active_at) "
                            "VALUES (1, {}, 'Player{}', {}, 0)",
                            playerIds[player], player, player == 0 ? GuildRank::kMaster : GuildRank::kMember));
        }
        server.reset();
        options.now = [] { return std::chrono::system_clock::now(); };
    }

    /// The reply's envelope, or null when the server did not answer, as when it died under the request.
    static Json Envelope(const HttpReply& reply) {
        if (reply.status != 200) return nullptr;
        const std::string text = reply.Header("Content-Encoding") == "gzip" ? Gunzip(reply.body, 1 << 24) : reply.body;
        return Json::parse(text, nullptr, false);
    }

    /// One player's turn until the server stops answering: a save, then a line in the guild's chat.
    void Play(int player, int& save, Acknowledged& acknowledged) {
        Client& client = players[player];
        for (;;) {
            const std::string document = Player({{"lastCreatedId", ++save}});
            const Json saved = Envelope(PostAndWait(SignedRequest(
                client, "save_player_v2.php", Json{{"saveData", document}, {"lastLoginTime", client.stamp}}.dump())));
            if (saved.is_null()) return;
            if (saved["errorCode"] == 0) {
                acknowledged.lastSave = save;
                ++acknowledged.saves;
            }

            const std::string line = fmt::format("player {} save {}", player, save);
            const Json said = Envelope(PostAndWait(
                SignedRequest(client, "guild/set_guild_chat.php", Json{{"channel", "G1"}, {"message", line}}.dump())));
            if (said.is_null()) return;
            if (said["errorCode"] == 0) acknowledged.lines.push_back(line);
        }
    }

    /// Kills the server `kills` times, each within half a second of its start, and checks its file after each.
    void Trial(int kills, uint32_t seed) {
        std::mt19937 random(seed);
        std::vector<int> saves(kPlayers, 0);
        int savesAcknowledged = 0, linesAcknowledged = 0;
        for (int kill = 0; kill < kills; ++kill) {
            std::vector<Acknowledged> acknowledged(kPlayers);
            {
                ServerProcess process(options);
                url = process.url;
                std::vector<std::thread> playing;
                for (int player = 0; player < kPlayers; ++player) {
                    playing.emplace_back([&, player] { Play(player, saves[player], acknowledged[player]); });
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(50 + random() % 450));
                process.Kill();
                for (std::thread& thread : playing) thread.join();
            }
            ASSERT_THAT(Sql("PRAGMA integrity_check"), testing::ElementsAre("ok")) << "kill " << kill;
            for (int player = 0; player < kPlayers; ++player) {
                const auto current = Sql(fmt::format(
                    "SELECT document FROM saves WHERE account_id = {} ORDER BY id DESC LIMIT 1", accountIds[player]));
                ASSERT_EQ(current.size(), 1u);
                savesAcknowledged += acknowledged[player].saves;
                linesAcknowledged += static_cast<int>(acknowledged[player].lines.size());
                const Json stored = Json::parse(current[0]);
                EXPECT_GE(stored["lastCreatedId"].get<int>(), acknowledged[player].lastSave)
                    << "kill " << kill << ", player " << player;
                for (const std::string& line : acknowledged[player].lines) {
                    EXPECT_THAT(Sql(fmt::format("SELECT COUNT(*) FROM guild_chats WHERE message = '{}'", line)),
                                testing::ElementsAre("1"))
                        << "kill " << kill << ": " << line;
                }
            }
        }
        // A trial in which the server answered nothing would prove nothing.
        EXPECT_GT(savesAcknowledged, kills * kPlayers);
        EXPECT_GT(linesAcknowledged, kills);
        std::printf("%d kills: %d saves and %d chat lines acknowledged and kept\n", kills, savesAcknowledged,
                    linesAcknowledged);
    }

    std::vector<Client> players;
    std::vector<int64_t> accountIds, playerIds;
};

TEST_F(KillTest, AKilledServerKeepsWhatItAcknowledged) {
    Trial(5, 1);
}

/// Run by `./check --long`.
TEST_F(KillTest, DISABLED_AKilledServerKeepsWhatItAcknowledgedTwoHundredTimes) {
    Trial(200, 2);
}

}  // namespace
}  // namespace server
