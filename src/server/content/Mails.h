#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "server/Json.h"

namespace server {

/// A mail of the server's own: a letter that every player finds in the mailbox, or an event that returns on one day
/// of each week (0 is Sunday) for some hours from midnight UTC.
struct MailTemplate {
    std::string key;
    std::string title;
    std::string description;
    std::string rewardType;
    double rewardValue = 0;
    int weekday = -1;
    int hours = 0;
};

struct Mails {
    std::vector<MailTemplate> letters;
    std::vector<MailTemplate> weekly;
};

/// Reads "mails.json"; a fault in it is thrown as a `std::runtime_error` that names the file.
Mails LoadMails(const std::filesystem::path& path);

}  // namespace server
