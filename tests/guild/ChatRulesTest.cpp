/*
 * Checks the rules by which chat lines become rows and rows become text, and how the two chat
 * managers take in what they receive. The earlier tests call the static functions of ChatRows with
 * made-up rows, times and ids. The last two open a manager's screen and hand it messages directly,
 * then read the rows it returns or keeps. Ids tie the rules together: they merge live lines with
 * history and decide whether the icon shows, while 0 is the id of the head row and of a line that
 * came without one.
 */
#include "core/net/QZHttpManager.h"
#include "core/net/ValueText.h"
#include "engine/text/RichText.h"
#include "guild/chat/ChatManager.h"
#include "guild/chat/ChatRows.h"
#include "guild/chat/ChatSocketManager.h"
#include "support/screens/ScreenFixture.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

class ChatRulesTest : public ScreenFixture {
protected:
    // The room and the sender's name are fixed and the time is the server's present, so rows made
    // by one test differ in little but their ids.
    static std::shared_ptr<Chat> Row(int64_t id, int playerId = 7, std::string message = "line") {
        return std::make_shared<Chat>(id, "Chat@G0", playerId, "Mia", std::move(message), QZHttpManager::ServerNow());
    }
    static std::vector<int64_t> IdsOf(const ChatRows::Rows& rows) {
        std::vector<int64_t> ids;
        for (const auto& row : rows) ids.push_back(row->id);
        return ids;
    }
};

TEST_F(ChatRulesTest, TheGuildsChannelOpensOnItsNoticeAndAnyOtherOnTheWarning) {
    // The separator in a notice is shown as a space. The warning takes over when the guild's
    // notice is empty, and also on another channel that was given a notice, which is then ignored.
    const struct {
        bool isGuildChannel;
        const char* notice;
        const char* userName;
        const char* message;
    } cases[] = {
        {true, "Attend|daily", "[공지사항]", "Attend daily"},
        {true, "", "", "타인에게 불쾌감을 줄 수 있는 메시지는 제재를 받을 수 있습니다."},
        {false, "Attend daily", "", "타인에게 불쾌감을 줄 수 있는 메시지는 제재를 받을 수 있습니다."},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.notice);
        const auto row = ChatRows::HeadRow("Chat@G0", test.isGuildChannel, test.notice);
        EXPECT_EQ(row->userName, test.userName);
        EXPECT_EQ(ToUtf8(ReadRichText(row->message)), test.message);
    }
}

TEST_F(ChatRulesTest, TimesAreLocalWithinADayAndDaysAfter) {
    // It is 09:00 on 6 March. 23 hours and 59 minutes earlier is 09:01 the day before, and the
    // offset of 2 hours makes that 11:01. From exactly 24 hours on, whole days are counted and the
    // rest is dropped, so 50 hours give 2 days.
    const DateTime now = std::chrono::sys_days(std::chrono::year(2024) / 3 / 6) + 9h;
    EXPECT_EQ(ChatRows::TimeText(now - 23h - 59min, now, 2), "11:01");
    EXPECT_EQ(ChatRows::TimeText(now - 24h, now, 2), "1일 전");
    EXPECT_EQ(ChatRows::TimeText(now - 50h, now, 0), "2일 전");
}

TEST_F(ChatRulesTest, PlayersTextIsShownAsWrittenAndOnlyThePanelsColoursAreObeyed) {
    // Both the message and the name carry tags, since each of them is text that a player chose.
    const auto line = Row(3, 7, "<size=500>big</size>");
    line->userName = "<color=#ff0000>Mia";
    const std::string lines = ChatRows::Lines({line, ChatRows::WarningRow("Cmd@Global1")}, line->created, 0);
    const std::vector<Letter> letters = ReadRichText(lines);
    const std::string shown = ToUtf8(letters);
    EXPECT_THAT(shown, testing::HasSubstr("<color=#ff0000>Mia <size=500>big</size>\n"));
    // A size on a letter would mean that the player's tag had been obeyed instead of shown.
    EXPECT_TRUE(std::ranges::none_of(letters, [](const Letter& letter) { return letter.size.has_value(); }));
    // The last letter belongs to the warning row, whose colour comes from the panel's own tag and
    // must still work.
    EXPECT_EQ(letters.back().color, Color::FromHex("#F38700"));
}

TEST_F(ChatRulesTest, TheIconShowsANewerIdWhileHiddenAndOpeningStoresIt) {
    // With 10 stored, 12 is newer and 10 is not. The first argument tells whether the panel is
    // shown: if so the icon stays off and 12 is stored, and the later 5 does not lower it.
    ChatRows::SetLastChatId(10);
    EXPECT_TRUE(ChatRows::UpdateNewIcon(false, 12));
    EXPECT_FALSE(ChatRows::UpdateNewIcon(false, 10));
    EXPECT_FALSE(ChatRows::UpdateNewIcon(true, 12));
    EXPECT_EQ(ChatRows::LastChatId(), 12);
    EXPECT_FALSE(ChatRows::UpdateNewIcon(true, 5));
    EXPECT_EQ(ChatRows::LastChatId(), 12);
    // The stored text has more digits than a 64-bit integer can hold, and is read as 0 instead of
    // failing.
    platform.preferences.SetString(ChatRows::kLastChatIdKey, "99999999999999999999999");
    EXPECT_EQ(ChatRows::LastChatId(), 0);
}

TEST_F(ChatRulesTest, TypingStopsOnceTheTextPassesTheLimitAndTakesNoLineFeed) {
    const std::string full(ChatRows::kInputLimit, 'a');
    // What counts is the text already there, not what it would become: a text exactly at the limit
    // still takes one more character, and only one beyond it refuses. The line feed and the star
    // are refused even in an empty text, so that is a matter of the character and not of the
    // length.
    EXPECT_TRUE(ChatRows::Accepts(full.substr(1), "가"));
    EXPECT_TRUE(ChatRows::Accepts(full, "가"));
    EXPECT_FALSE(ChatRows::Accepts(full + "a", "a"));
    EXPECT_FALSE(ChatRows::Accepts("", "\n"));
    EXPECT_FALSE(ChatRows::Accepts("", "\u2605"));
}

TEST_F(ChatRulesTest, HostedTextsReadIntoRowsAndCommandsOfOthersAreRelayedOnce) {
    Open("ChatManager");
    ChatManager& chat = *ChatManager::Instance();
    player().userName = "Me";
    std::vector<std::string> relayed;
    // The listener writes to the list above, which is declared first and so outlives the
    // subscription.
    const Subscription listening = Player::ReceivedChatCommand.Subscribe(
        [&](const std::string& sender, const std::string& command, DateTime) { relayed.push_back(sender + command); });

    const DateTime now = QZHttpManager::ServerNow();
    const auto at = [&](std::chrono::seconds offset) { return DateText(now + offset); };
    // A hosted message is time, kind, text and id joined by separators. A separator inside the
    // text becomes a space, or the text would be split into two fields.
    EXPECT_EQ(ChatManager::ConvertToChatMsg("Chat", "a|b", now, 5), at(0s) + "|Chat|a b|5");
    // The two-field text is kept whole as a row with the server's time. A time that cannot be
    // read, or an id too large for its type, drops the line, while a missing id only makes it 0.
    const std::vector<ChatService::Message> messages = {
        {"Ann", "only|two"},
        {"Ann", ChatManager::ConvertToChatMsg("Chat", "a|b", now - 10s, 5)},
        {"Ann", "not a time|Chat|lost|6"},
        {"Ann", at(-5s) + "|Chat|lost|99999999999999999999"},
        {"Ann", at(-5s) + "|Chat|no id"},
        {"Bob", at(-5s) + "|Cmd|first|0"},
        {"Bob", at(-5s) + "|Cmd|same time|0"},
        {"Me", at(-3s) + "|Cmd|mine|0"},
        {"Bob", at(-4s) + "|Cmd|older than mine|0"},
        {"Bob", at(600s) + "|Cmd|far ahead|0"},
        {"Bob", at(-1s) + "|Cmd|next|0"},
        {"Bob", at(-1s) + "|Else|skipped|0"},
    };
    const ChatRows::Rows rows = chat.ParseChannel("G1", messages);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0]->message, "only|two");
    EXPECT_EQ(rows[0]->created, now);
    EXPECT_EQ(rows[1]->message, "a b");
    EXPECT_EQ(rows[1]->id, 5);
    EXPECT_EQ(rows[2]->message, "no id");
    EXPECT_EQ(rows[2]->id, 0);
    // A command is relayed if it is newer than the last one taken. "first" sets that mark at -5 s,
    // so one of the same time is passed over. The player's own at -3 s is not relayed but moves
    // the mark, which rules out -4 s. The one 600 s ahead is skipped without moving it, or "next"
    // at -1 s would be lost.
    EXPECT_THAT(relayed, ElementsAre("Bobfirst", "Bobnext"));

    // The mark outlasts the call, so reading the same channel again relays nothing twice.
    chat.ParseChannel("G1", messages);
    EXPECT_EQ(relayed.size(), 2u);
}

TEST_F(ChatRulesTest, HistoryAndLiveLinesMergeByIdWithTheNoticeFirstAndKeepEightyLiveRows) {
    Open("ChatSocketManager");
    ChatSocketManager& chat = *ChatSocketManager::Instance();
    chat.currentChatRoom = {"Chat@G0", "길드채널"};
    chat.ReceivedMessage("Chat@G0", Row(101));
    // This line is for a room other than the current one and must leave no row.
    chat.ReceivedMessage("Chat@G9", Row(102));
    ChatRows::Rows history;
    for (int64_t id = 1; id <= 101; ++id) history.push_back(Row(id));
    chat.ReceivedHistory("Chat@G0", history);
    ASSERT_EQ(chat.currentChats.size(), 102u);
    EXPECT_EQ(chat.currentChats.front()->id, 0);
    EXPECT_EQ(chat.currentChats.back()->id, 101);

    // One row comes in and the front one goes out, so the size stays at 102. The head row stood in
    // front and is the one that goes.
    chat.ReceivedMessage("Chat@G0", Row(103));
    EXPECT_EQ(chat.currentChats.size(), 102u);
    EXPECT_EQ(chat.currentChats.front()->id, 1);

    // Rows 1 to 3 are left, with no head row among them, and showing the panel puts a new one
    // behind them.
    chat.currentChats.resize(3);
    chat.Show();
    EXPECT_THAT(IdsOf(chat.currentChats), ElementsAre(1, 2, 3, 0));
    chat.ReceivedHistory("Chat@G9", history);
    EXPECT_EQ(chat.currentChats.size(), 4u);
}

}  // namespace
