#include "server/storage/Saves.h"

#include "platform/codec/Digest.h"
#include "platform/codec/JsonText.h"
#include "server/api/Call.h"
#include "server/storage/Accounts.h"
#include "server/storage/Database.h"
#include "server/storage/Journal.h"
#include "server/storage/SaveDocument.h"

namespace server {
namespace {

/// The text of a stored document: a blob is packed, and a text was stored so by an older server. None when a blob
/// cannot be read.
std::optional<std::string> TextOf(const SQLite::Column& document) {
    if (!document.isBlob()) return document.getString();
    return SaveDocument::Unpack(std::string_view(static_cast<const char*>(document.getBlob()), document.getBytes()));
}

}  // namespace

std::optional<std::string> Saves::Current() {
    auto row =
        database.Query("SELECT document, checksum FROM saves WHERE account_id = ? ORDER BY id DESC LIMIT 1", accountId);
    if (!row.executeStep() || row.isColumnNull(0)) return std::nullopt;
    const auto document = TextOf(row.getColumn(0));
    if (!document || (!row.isColumnNull(1) && row.getColumn(1).getUInt() != Checksum(*document))) return kDamaged;
    return document;
}

std::string Saves::CurrentName() {
    auto row = database.Query("SELECT save_name FROM accounts WHERE id = ?", accountId);
    if (row.executeStep() && !row.isColumnNull(0)) return row.getColumn(0).getString();
    // A save stored before the name was kept beside it.
    const auto save = Current();
    const auto player = save ? ParseUntrustedJson(*save) : std::nullopt;
    std::string name = player ? StripMarkup(server::TextOf(*player, "userName")) : "";
    return name.size() <= kMaxNameBytes ? name : "";
}

void Saves::Store(const SaveDocument& document, Time now) {
    // A repeated upload must not push the previous save out.
    if (IsCurrent(document.text, document.checksum)) return;
    database.Execute("INSERT INTO saves (account_id, saved_at, document, checksum) VALUES (?, ?, ?, ?)", accountId,
                     ToText(now), Blob{document.packed}, document.checksum);
    DropOldOnes();
    // A longer name is no name, and would only make the account's row large.
    const std::string& name = document.userName.size() <= kMaxNameBytes ? document.userName : "";
    database.Execute("UPDATE accounts SET top_clear_stage = ?, save_name = ?, save_scroll = ? WHERE id = ?",
                     document.topClearStage, name, document.heroScrolls, accountId);
    database.Execute("UPDATE guild_members SET scroll = ? WHERE player_id = ?", document.heroScrolls,
                     Account::kFirstPlayerId + accountId);

    Journal journal(database, accountId);
    journal.Record(Journal::Kind::Transaction, document.logs);
    journal.Record(Journal::Kind::Stage, document.stageLogs);
}

bool Saves::IsCurrent(const std::string& text, uint32_t checksum) {
    // Most uploads differ from the save before, which the checksum in the index tells without reading it.
    auto newest =
        database.Query("SELECT id, checksum FROM saves WHERE account_id = ? ORDER BY id DESC LIMIT 1", accountId);
    if (!newest.executeStep() || newest.isColumnNull(1) || newest.getColumn(1).getUInt() != checksum) return false;
    auto row = database.Query("SELECT document FROM saves WHERE id = ?", newest.getColumn(0).getInt64());
    return row.executeStep() && !row.isColumnNull(0) && TextOf(row.getColumn(0)) == text;
}

void Saves::Reset(Time now) {
    if (!Current()) return;
    database.Execute("INSERT INTO saves (account_id, saved_at) VALUES (?, ?)", accountId, ToText(now));
    DropOldOnes();
    database.Execute("UPDATE accounts SET top_clear_stage = 0, save_name = '', save_scroll = 0 WHERE id = ?",
                     accountId);
    database.Execute("UPDATE guild_members SET scroll = 0 WHERE player_id = ?", Account::kFirstPlayerId + accountId);
    // A new game counts its ids from the start again.
    Journal(database, accountId).Clear();
}

void Saves::DropOldOnes() {
    database.Execute(
        "DELETE FROM saves WHERE account_id = ?1 AND id NOT IN "
        "(SELECT id FROM saves WHERE account_id = ?1 ORDER BY id DESC LIMIT 2)",
        accountId);
}

}  // namespace server
