#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/time/Clock.h"
#include "player/records/Chat.h"

/// What both transports of the guild chat show alike: the rows and their lines, the time text, the notice and
/// warning rows that the panel adds, the newest id seen ("LastChatId") behind the new-chat icon, and the typing rule.
class ChatRows {
public:
    using Rows = std::vector<std::shared_ptr<Chat>>;

    static constexpr const char* kLastChatIdKey = "LastChatId";
    /// In display width, where Korean, Japanese and Chinese characters count two.
    static constexpr int kInputLimit = 100;

    /// The guild's notice, as the first or last row of the guild's channel.
    static std::shared_ptr<Chat> NoticeRow(const std::string& channel, const std::string& notice);
    /// The reminder of the rules, in place of the notice in any other channel or where there is none.
    static std::shared_ptr<Chat> WarningRow(const std::string& channel);
    /// The notice in the guild's channel when the guild has one, else the reminder.
    static std::shared_ptr<Chat> HeadRow(const std::string& channel, bool isGuildChannel, const std::string& notice);

    /// "HH:mm" in the player's local time within a day, else how many days ago.
    static std::string TimeText(DateTime created, DateTime now, int localHours);
    /// One line for each row. What players wrote is shown as written; only the panel's own colours are obeyed.
    static std::string Lines(const Rows& rows, DateTime now, int localHours);
    /// 0 without rows.
    static int64_t NewestId(const Rows& rows);

    /// The stored newest id seen, 0 when there is none or it does not read.
    static int64_t LastChatId();
    static void SetLastChatId(int64_t id);
    /// While the panel is shown the icon is hidden and the newest id counts as seen; while it is hidden the icon
    /// shows whether there is a newer one than the stored id. Gives whether the icon shows.
    static bool UpdateNewIcon(bool isPanelShown, int64_t newestId);

    /// Whether a typed character is taken: no line feed, only letters, digits and allowed symbols, and only while
    /// the text so far is within the limit, which it may therefore pass by one wide character.
    static bool Accepts(const std::string& text, const std::string& character, int limit = kInputLimit);

private:
    static bool IsWarning(const Chat& row);
};
