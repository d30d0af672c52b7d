#include "server/storage/Journal.h"

#include "platform/codec/JsonText.h"
#include "server/storage/Database.h"

namespace server {
namespace {

constexpr int kKeptEntries = 1000;

}  // namespace

bool Journal::IsEntry(const Json& entry) {
    return MemberOf(entry, "id").is_number_integer();
}

void Journal::Record(Kind kind, const Json& entries) {
    if (entries.empty()) return;
    const std::string kindName = kind == Kind::Stage ? "stage" : "transaction";
    for (auto entry = entries.end() - std::min<ptrdiff_t>(entries.size(), kKeptEntries); entry != entries.end();
         ++entry) {
        database.Execute("REPLACE INTO journal VALUES (?, ?, ?, ?)", accountId, kindName,
                         entry->at("id").get<int64_t>(), ToCompactJson(*entry));
    }
    database.Execute(
        "DELETE FROM journal WHERE account_id = ?1 AND kind = ?2 AND id <= "
        "(SELECT id FROM journal WHERE account_id = ?1 AND kind = ?2 ORDER BY id DESC LIMIT 1 OFFSET ?3)",
        accountId, kindName, kKeptEntries);
}

void Journal::Clear() {
    database.Execute("DELETE FROM journal WHERE account_id = ?", accountId);
}

}  // namespace server
