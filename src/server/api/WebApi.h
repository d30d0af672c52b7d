#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

#include "server/net/WebMessage.h"

namespace SQLite {
class Exception;
}

namespace server {

struct Backend;

/// The largest request body, before and after it is unpacked.
inline constexpr size_t kMaxBodyBytes = 16 << 20;

/// What a request's header showed, before its body was read.
struct Admitted {
    /// How large a body the request may have: the largest only for a logged-in player.
    size_t bodyLimit = 0;
    /// Whether the token was a login's when the header came. The transaction asks again.
    bool hasLogin = false;
    /// The login's account, for whom the request's preparing takes its turn.
    int64_t accountId = 0;
};

/// Looks the token up once for all that comes before the transaction.
Admitted Admit(Backend& backend, const WebRequest& header);
/// The answer to a request whose body passes the limit, which is not read.
WebReply AnswerTooLarge(Backend& backend, const WebRequest& header, const Admitted& admitted);

/// Answers one HTTP request. Below the API's path the answer is always status 200 and the game's reply envelope.
/// It is made and finished on the server's thread; `Prepare` in between may run on any, so that the unpacking, the
/// digest and the parsing of one request need not wait for the commit of another.
class Answer {
public:
    Answer(Backend& backend, WebRequest request, const Admitted& admitted);
    Answer(Answer&&) noexcept;
    ~Answer();

    /// Reads nothing that the server's thread changes.
    void Prepare();
    /// Runs the call inside a transaction that the caller commits. None when the call has settled a slice of
    /// catch-up work and must run again once others have been served.
    std::optional<WebReply> Finish();
    /// Once the transaction is on the disk.
    void Stored();
    /// Instead of what `Finish` gave, when the transaction could not be committed.
    WebReply Unstored(const SQLite::Exception& error);
    /// The most bytes that the request's body took, sent or unpacked.
    size_t HeldBytes() const;

private:
    std::unique_ptr<class Exchange> exchange;
    /// For what lies outside the API.
    WebReply page;
};

}  // namespace server
