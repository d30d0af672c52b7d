/*
 * Builds the rows that the panel adds, turns rows into rich text and decides when the new-chat
 * icon shows. Rows made here have id 0, which keeps them out of the count of new chats. The newest
 * id seen lives in the preferences, so it outlasts the session, and UpdateNewIcon compares it with
 * the rows at hand.
 */
#include "guild/chat/ChatRows.h"

#include <algorithm>
#include <chrono>

#include <fmt/chrono.h>

#include "core/framework/ColorExtension.h"
#include "core/framework/StringExtension.h"
#include "core/framework/TextFormat.h"
#include "core/net/QZHttpManager.h"
#include "core/net/ValueText.h"
#include "core/ui/Localization.h"
#include "engine/text/RichText.h"
#include "platform/Platform.h"

namespace {

constexpr const char* kWarningColor = "#F38700";

std::string WithoutSeparators(std::string text) {
    std::ranges::replace(text, '|', ' ');
    return text;
}

std::string WarningText() {
    return ColorExtension::ConvertColorText(
        Localization::Format("타인에게 불쾌감을 줄 수 있는 메시지는 제재를 받을 수 있습니다."), kWarningColor);
}

}  // namespace

std::shared_ptr<Chat> ChatRows::NoticeRow(const std::string& channel, const std::string& notice) {
    return std::make_shared<Chat>(0, channel, 0, "[" + Localization::Format("공지사항") + "]",
                                  WithoutSeparators(notice), QZHttpManager::ServerNow());
}

std::shared_ptr<Chat> ChatRows::WarningRow(const std::string& channel) {
    return std::make_shared<Chat>(0, channel, 0, "", WarningText(), QZHttpManager::ServerNow());
}

std::shared_ptr<Chat> ChatRows::HeadRow(const std::string& channel, bool isGuildChannel, const std::string& notice) {
    // A guild without a notice is warned as any other channel is, rather than shown a notice of nothing.
    return isGuildChannel && !WithoutSeparators(notice).empty() ? NoticeRow(channel, notice) : WarningRow(channel);
}

// A line created at 20:30 and read two hours later with localHours 9 shows "05:30". At an age of
// exactly 24 hours the day form starts with 1, and 49 hours give 2, as part days are cut off.
std::string ChatRows::TimeText(DateTime created, DateTime now, int localHours) {
    const auto age = now - created;
    if (age < std::chrono::days(1)) {
        const auto local = std::chrono::floor<std::chrono::minutes>(created + std::chrono::hours(localHours));
        return fmt::format("{:%H:%M}", local);
    }
    return Localization::Format("{0}일 전", std::chrono::floor<std::chrono::days>(age).count());
}

std::string ChatRows::Lines(const Rows& rows, DateTime now, int localHours) {
    std::string lines;
    for (const auto& row : rows) {
        if (!lines.empty()) lines += '\n';
        // Player text is made literal so that tags in it are not obeyed; the reminder has to keep
        // its colour tag.
        const std::string message = IsWarning(*row) ? row->message : LiteralInRichText(row->message);
        lines += FormatText("{0} <color=#D5C180FF>{1}</color> {2}", TimeText(row->created, now, localHours),
                            LiteralInRichText(row->userName), message);
    }
    return lines;
}

int64_t ChatRows::NewestId(const Rows& rows) {
    int64_t newest = 0;
    for (const auto& row : rows) newest = std::max(newest, row->id);
    return newest;
}

int64_t ChatRows::LastChatId() {
    return ParseInteger(Platform::Get().preferences.GetString(kLastChatIdKey)).value_or(0);
}

void ChatRows::SetLastChatId(int64_t id) {
    Preferences& preferences = Platform::Get().preferences;
    preferences.SetString(kLastChatIdKey, std::to_string(id));
    preferences.Save();
}

// With 40 stored and 42 the newest, a hidden panel gives true and leaves 40, while a shown one
// stores 42 and gives false. An older newest id never lowers the stored one here.
bool ChatRows::UpdateNewIcon(bool isPanelShown, int64_t newestId) {
    if (isPanelShown) {
        if (LastChatId() < newestId) SetLastChatId(newestId);
        return false;
    }
    return LastChatId() < newestId;
}

// At width 100 one more wide character is taken, which makes 102; after that the next is refused.
bool ChatRows::Accepts(const std::string& text, const std::string& character, int limit) {
    return character != "\n" && StringExtension::IsLangOrSymbol(character) &&
           StringExtension::LenghtToWide(text) <= limit;
}

/// Only the panel's own reminder is coloured by its tags; a row that merely copies it looks no different.
bool ChatRows::IsWarning(const Chat& row) {
    return row.id == 0 && row.userName.empty() && row.message == WarningText();
}
