/*
 * Takes a guild member through the chat screens twice, once over the socket's rooms and once over
 * the hosted service. The fixture joins a guild, and each test then opens its manager, chooses the
 * transport, reads what others wrote and sends a line of its own. After that the panel is hidden
 * and shown again, and the player leaves the guild while it is open, which must close it. Replies
 * come in while frames run, so the steps that depend on one wait with RunUntil.
 */
#include "battle/hud/TopPanel.h"
#include "core/app/AccountManager.h"
#include "core/app/GameManager.h"
#include "core/net/Api.h"
#include "core/net/NetworkData.h"
#include "core/net/QZHttpManager.h"
#include "core/net/QZSocketIo.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "guild/GuildManager.h"
#include "guild/chat/ChatManager.h"
#include "guild/chat/ChatSocketManager.h"
#include "guild/chat/GuildChatScreens.h"
#include "player/records/Account.h"
#include "protocol/GuildApi.h"
#include "support/screens/ScreenFixture.h"

namespace {

/// The player joins the computer guild that takes members at once, whose computer members have talked for a while.
class GuildChatTest : public ScreenFixture {
protected:
    GuildChatTest() {
        player().userName = "Tester";
        SkipSeconds(3 * 3600);
        GuildManager& guilds = *GuildManager::Instance();
        // Stays 0 until the search has been answered. The lambda writes to this local variable, so
        // the wait below must come before the constructor goes on.
        int guildId = 0;
        Api::Send<protocol::SearchGuild>({.name = "Dawnbreak"}, [&](const NetworkData& reply) {
            guildId = reply.items.Get<std::vector<std::shared_ptr<Guild>>>(protocol::SearchGuild::kItems).at(0)->id;
        });
        EXPECT_TRUE(RunUntil([&] { return guildId != 0; }));
        // The join's own reply is not awaited. The download sent after it is, and the id it brings
        // shows that the join was taken.
        Api::Send<protocol::JoinGuildRequest>({.guildId = guildId});
        bool isDone = false;
        guilds.UpdateGuildInfo([&](int) { isDone = true; });
        EXPECT_TRUE(RunUntil([&] { return isDone; }));
        EXPECT_EQ(guilds.guild->id, guildId);
    }

    /// The rows as the panel shows them, without their times.
    static std::string Shown() { return TextOf("chatText"); }
    static int Count(const std::string& text, const std::string& part) {
        int count = 0;
        // The search goes on one character after each find, so overlapping finds count too: "aa"
        // is found twice in "aaa".
        for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
        return count;
    }
    void Type(const std::string& text) {
        Find("chatInputField")->Get<InputField>()->SetText(text);
        Click("sendButton");
    }
    void LeaveGuild() {
        GuildManager& guilds = *GuildManager::Instance();
        // Leaving has no callback here, so the download that follows is what sets the guild's id
        // to 0 and ends the wait.
        guilds.OutGuild(static_cast<int>(AccountManager::Instance()->account->playerId), guilds.guild->id, nullptr);
        guilds.UpdateGuildInfo();
        EXPECT_TRUE(RunUntil([&] { return guilds.guild->id == 0; }));
    }

    // A member is constructed before the constructor's body and destroyed before the base fixture,
    // so the link is in place from the join to the end of the test.
    ChatLink::Installed<GuildChatScreens> chatLink;
};

TEST_F(GuildChatTest, OverTheRoomsAMemberReadsTheGuildAndHearsItsOwnLineOnce) {
    QZSocketIo::Instance()->Connect(GameManager::GetSocketServerUrl(), QZHttpManager::Instance()->token.value_or(""));
    Open("ChatSocketManager");
    ChatLink::Get().UseTransport(ChatLink::Transport::Socket);
    ChatSocketManager& chat = *ChatSocketManager::Instance();
    ASSERT_TRUE(RunUntil([&] { return chat.CurrentRoomName() == ChatSocketManager::GetGuildRoomName(); }));
    chat.Show();
    // The head row alone makes one, so more than one means that lines of the guild have arrived.
    ASSERT_TRUE(RunUntil([&] { return chat.currentChats.size() > 1; }));
    EXPECT_EQ(chat.currentChats.front()->id, 0);
    EXPECT_NE(chat.currentChats.back()->playerId, 0);

    Type("<size=500>hello</size> guild");
    ASSERT_TRUE(RunUntil([&] { return Count(Shown(), "hello guild") == 1; }));
    // Leaves time for a second copy of the player's own line to arrive, which would make the count
    // 2.
    RunSeconds(1);
    EXPECT_EQ(Count(Shown(), "hello guild"), 1);

    chat.Hide();
    // Sent straight to the room, because the panel with its field and button is hidden. The icon
    // must light up when the line comes back.
    QZSocketIo::Instance()->Request<bool>(ChatSocketManager::GetGuildRoomName(), "while away", nullptr);
    EXPECT_TRUE(RunUntil([] { return TopPanel::Instance()->chatNewIcon->IsActive(); }));

    // The panel has to be open when the player leaves, or the check that it closes would prove
    // nothing.
    chat.Show();
    LeaveGuild();
    EXPECT_FALSE(chat.IsShown());
    EXPECT_TRUE(chat.CurrentRoomName().empty());

    // Outside a guild the button stays, faded, and says how to chat.
    EXPECT_TRUE(Find("chatButton")->IsActive());
    EXPECT_EQ(Find("chatIcon")->Get<Image>()->GetColor().a, 0.5f);
    Click("chatButton");
    EXPECT_EQ(MessageText(), "길드에 가입하신 후에 채팅기능을 사용하실 수 있습니다");
    EXPECT_FALSE(chat.IsShown());
}

TEST_F(GuildChatTest, OverTheHostedServiceAMemberReadsTheGuildAndHearsItsOwnLineOnce) {
    Open("ChatManager");
    ChatLink::Get().UseTransport(ChatLink::Transport::Hosted);
    ChatManager& chat = *ChatManager::Instance();
    chat.Show();
    // A guild without a notice opens on the warning.
    ASSERT_TRUE(RunUntil([&] { return Count(Shown(), "타인에게 불쾌감을 줄 수 있는 메시지는") == 1; }));
    const std::string before = Shown();
    EXPECT_GT(Count(before, "\n"), 0);

    // The typed separator would split the hosted message, so it comes back as a space.
    Type("<size=500>hello</size> guild|too");
    ASSERT_TRUE(RunUntil([&] { return Count(Shown(), "hello guild too") == 1; }));
    RunSeconds(1);
    EXPECT_EQ(Count(Shown(), "hello guild too"), 1);

    chat.Hide();
    // Some seconds after hiding, the service can no longer chat and a command is turned down with
    // false.
    RunSeconds(5);
    EXPECT_FALSE(Platform::Get().chat->CanChat());
    EXPECT_FALSE(chat.SendChatCommand("KdSync"));

    chat.Show();
    // The condition itself sends the command, again and again until the service takes it, since
    // the connection is not back at once after showing.
    EXPECT_TRUE(RunUntil([&] { return chat.SendChatCommand("KdSync"); }));
    LeaveGuild();
    EXPECT_FALSE(chat.IsShown());
}

}  // namespace
