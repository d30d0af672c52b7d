/*
 * Makes recovery keys, stores a salted SHA-256 digest of each, and checks typed keys against an
 * account's digests. Storing and checking share DigestOf, so a change to it or to Normalized would
 * make the keys already stored unusable.
 */
#include "server/storage/AccountKeys.h"

#include <algorithm>

#include "platform/codec/Digest.h"
#include "server/storage/Database.h"

namespace server {
namespace {

std::string Normalized(const std::string& key) {
    std::string upper = key;
    // The letter is taken as unsigned because std::toupper is undefined for negative values, which
    // a typed non-ASCII byte could be.
    std::ranges::transform(upper, upper.begin(), [](unsigned char letter) { return char(std::toupper(letter)); });
    return upper;
}

std::string DigestOf(const std::string& salt, const std::string& key) {
    return Sha256Hex(salt + Normalized(key));
}

}  // namespace

std::string AccountKeys::NewKey() {
    // Bytes at or above the last whole multiple of the alphabet's size are drawn again, so that no letter is likelier.
    const unsigned limit = 256 / kAlphabet.size() * kAlphabet.size();
    std::string key;
    while (key.size() < kKeyLength) {
        const std::string hex = RandomToken();
        for (size_t at = 0; at + 1 < hex.size() && key.size() < kKeyLength; at += 2) {
            const unsigned byte = std::stoul(hex.substr(at, 2), nullptr, 16);
            // With 31 letters the limit is 248: byte 247 gives index 30, the last letter, and 248
            // to 255 are skipped.
            if (byte < limit) key += kAlphabet[byte % kAlphabet.size()];
        }
    }
    return key;
}

void AccountKeys::Add(int64_t accountId, const std::string& key, bool revokesOthers, Time now) {
    // Has to come before the insert, or it would delete the new key as well.
    if (revokesOthers) RevokeAll(accountId);
    const std::string salt = RandomToken();
    database.Execute("INSERT INTO account_keys (account_id, salt, key_hash, made_at) VALUES (?, ?, ?, ?)", accountId,
                     salt, DigestOf(salt, key), Seconds(now));
}

bool AccountKeys::Matches(int64_t accountId, const std::string& typedKey) {
    auto row = database.Query("SELECT salt, key_hash FROM account_keys WHERE account_id = ?", accountId);
    // Each key has its own salt, so the digest has to be worked out anew for every row.
    while (row.executeStep()) {
        if (DigestOf(row.getColumn(0).getString(), typedKey) == row.getColumn(1).getString()) return true;
    }
    return false;
}

void AccountKeys::RevokeAll(int64_t accountId) {
    database.Execute("DELETE FROM account_keys WHERE account_id = ?", accountId);
}

}  // namespace server
