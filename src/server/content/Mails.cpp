/*
 * Turns the mail file into two lists of templates, letters and weekly events, with one row reader
 * that asks more of the weekly ones. The first fault throws, so no partly read list gets out.
 */
#include "server/content/Mails.h"

#include <fmt/format.h>

#include "server/content/ContentFile.h"

namespace server {
namespace {

constexpr int kDaysPerWeek = 7;
constexpr int kHoursPerDay = 24;

// Letters return before the weekday and hours are read, and keep the defaults -1 and 0. An empty
// description is accepted.
MailTemplate ReadMail(const ContentFile& file, const Json& row, bool isWeekly) {
    if (!row.is_object()) file.Fail("a mail must be an object");
    MailTemplate mail{.key = TextOf(row, "key"),
                      .title = TextOf(row, "title"),
                      .description = TextOf(row, "description"),
                      .rewardType = TextOf(row, "rewardType")};
    if (mail.key.empty() || mail.title.empty() || mail.rewardType.empty()) {
        file.Fail("a mail needs a key, a title and a reward type");
    }
    // A value that is no number leaves the reward at 0 and is no fault.
    if (const Json& value = MemberOf(row, "rewardValue"); value.is_number()) mail.rewardValue = value.get<double>();
    if (!isWeekly) return mail;
    const Json& weekday = MemberOf(row, "weekday");
    const Json& hours = MemberOf(row, "hours");
    if (!weekday.is_number_integer() || !hours.is_number_integer()) file.Fail(mail.key + " needs a weekday and hours");
    mail.weekday = weekday.get<int>();
    mail.hours = hours.get<int>();
    // Events start at midnight, so 24 hours at most keep one within its day: weekday 6 with 24
    // hours covers the whole of Saturday.
    if (mail.weekday < 0 || mail.weekday >= kDaysPerWeek || mail.hours < 1 || mail.hours > kHoursPerDay) {
        file.Fail(fmt::format("{} must fall on a day from 0 to 6 and last 1 to 24 hours", mail.key));
    }
    return mail;
}

std::vector<MailTemplate> ReadList(const ContentFile& file, const char* name, bool isWeekly) {
    std::vector<MailTemplate> mails;
    const Json& list = MemberOf(file.json(), name);
    // An empty list passes, but the list itself must be there.
    if (!list.is_array()) file.Fail(fmt::format("\"{}\" must be a list", name));
    for (const Json& row : list) mails.push_back(ReadMail(file, row, isWeekly));
    return mails;
}

}  // namespace

Mails LoadMails(const std::filesystem::path& path) {
    const ContentFile file(path, Json::value_t::object);
    return {ReadList(file, "letters", false), ReadList(file, "weekly", true)};
}

}  // namespace server
