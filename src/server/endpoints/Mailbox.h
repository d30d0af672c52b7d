#pragma once

#include <string>

#include "server/Time.h"
#include "server/content/Mails.h"

namespace server {

class Database;

/// Posts a mail to one account (0: to every account), unless a mail of that key already exists. What a rule sends, such
/// as a season's rewards, is sent once in that way however often the rule runs.
void SendMail(Database& database, int64_t accountId, const std::string& key, const MailTemplate& mail, Time sentAt,
              Time endsAt);

/// Makes the letters that every account finds, once. The server runs it when it starts.
void PostLetters(Database& database, const Mails& mails);

}  // namespace server
