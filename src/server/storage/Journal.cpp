/*
 * Writes a player's log entries to the `journal` table, then trims that kind by count and by
 * bytes. `Record` reads each id unchecked, so its entries must already have passed a check like
 * `IsEntry`.
 */
#include "server/storage/Journal.h"

#include <algorithm>

#include "platform/codec/JsonText.h"
#include "server/storage/Database.h"

namespace server {

bool Journal::IsEntry(const Json& entry) {
    return IntegerIn(MemberOf(entry, "id"), INT64_MIN, INT64_MAX).has_value();
}

bool Journal::AreKeepable(const Json& entries) {
    return std::ranges::all_of(entries,
                               [](const Json& entry) { return ToCompactJson(entry).size() <= kMaxEntryBytes; });
}

void Journal::Record(Kind kind, const Json& entries) {
    if (entries.empty()) return;
    const std::string kindName = kind == Kind::Stage ? "stage" : "transaction";
    // Of 1200 entries the loop skips the first 200.
    for (auto entry = entries.end() - std::min<ptrdiff_t>(entries.size(), kKeptEntries); entry != entries.end();
         ++entry) {
        database.Execute("REPLACE INTO journal VALUES (?, ?, ?, ?)", accountId, kindName,
                         entry->at("id").get<int64_t>(), ToCompactJson(*entry));
    }
    // Count and byte sum run from the highest id down, so the entry that crosses 4 MiB goes
    // together with those of lower ids. The cast makes `length` count bytes instead of characters.
    database.Execute(
        "DELETE FROM journal WHERE account_id = ?1 AND kind = ?2 AND id IN (SELECT id FROM "
        "(SELECT id, row_number() OVER newest AS count, sum(length(CAST(entry AS BLOB))) OVER newest AS bytes "
        "FROM journal WHERE account_id = ?1 AND kind = ?2 WINDOW newest AS (ORDER BY id DESC)) "
        "WHERE count > ?3 OR bytes > ?4)",
        accountId, kindName, kKeptEntries, static_cast<int64_t>(kKeptBytes));
}

void Journal::Clear() {
    database.Execute("DELETE FROM journal WHERE account_id = ?", accountId);
}

}  // namespace server
