#include "server/api/WebApi.h"

#include <malloc.h>

#include <fmt/format.h>

#include "platform/codec/Gzip.h"
#include "platform/codec/JsonText.h"
#include "server/Backend.h"
#include "server/endpoints/Endpoints.h"
#include "server/realtime/CommandRelay.h"
#include "server/storage/Accounts.h"
#include "server/storage/RequestNumbers.h"

namespace server {
namespace {

constexpr std::string_view kApiPath = "/wendrel/json/";
/// Nothing that comes before the login is large, and strangers should not keep the server busy.
constexpr size_t kMaxAnonymousBodyBytes = 64 << 10;
constexpr size_t kGzipFromBytes = 1000;
/// A body's members are few, and a save travels as one text member, so a body of many small values is an attack
/// whose tree would take hundreds of megabytes and a second to build. The late game's save, read as a tree, costs
/// 80,000.
constexpr size_t kMaxBodyWork = size_t{1} << 18;
/// How long one run of a call may hold the serving thread with catch-up work before others are served.
constexpr std::chrono::milliseconds kSlice{15};
constexpr char kStorageFailed[] =
    "서버가 데이터를 읽거나 저장하지 못했습니다. 디스크가 가득 찼을 수 있습니다. 저장된 진행 상황은 바뀌지 않았습니다.";

constexpr char kCheckPage[] = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><title>Wendrel</title>
<h1>Wendrel</h1>
<p lang="ko">서버에 연결되었습니다. 게임으로 돌아가 다시 시도해 주세요.</p>
<p>The server can be reached. Go back to the game and try again.</p>
</html>
)";

}  // namespace

/// One API request on its way from bytes to an endpoint and back.
class Exchange {
public:
    /// Without `admitted`, the token is looked up when it is first asked about.
    Exchange(Backend& backend, WebRequest message, std::optional<Admitted> admitted = std::nullopt)
        : backend(backend),
          request(std::move(message)),
          call{backend.options, backend.content, backend.database, backend.now(), request},
          hasLogin(admitted ? std::optional(admitted->hasLogin) : std::nullopt),
          name(request.path().substr(kApiPath.size())),
          token(request.Header("token")),
          subToken(request.Header("subtoken")),
          claimedSigner(ReadClaimedSigner()),
          endpoint(request.isPost ? FindEndpoint(name) : nullptr),
          needsSignature(backend.content.needsSignatures()) {}

    /// Only the login of the endpoints that need one unlocks the largest bodies.
    Admitted Admit() {
        if (!NeedsLogin()) return {.bodyLimit = kMaxAnonymousBodyBytes};
        const auto account = Accounts(call.database).FindByToken(token);
        hasLogin = account.has_value();
        return {.bodyLimit = *hasLogin ? kMaxBodyBytes : kMaxAnonymousBodyBytes,
                .hasLogin = *hasLogin,
                .accountId = account ? account->id : 0};
    }

    size_t HeldBytes() const { return std::max(request.body.size(), unpackedBytes); }

    /// For a body over that limit, which is not read. A game whose login has ended must hear that, not of the size.
    WebReply RefuseBody() {
        return Refuse(NeedsLogin() && !HasLogin() ? Refusal::ExpiredLogin() : Refusal::TooLarge());
    }

    /// Unpacks, checks the digest and parses before the transaction, which then only has to refuse in the same
    /// order as if it had done all that itself. With the header's verdict at hand, it reads nothing of the server's.
    void Prepare() {
        if (!endpoint) return;
        const bool needsLogin = endpoint->access == Access::LoggedIn;
        // Only a caller with a valid token can have a large body unpacked; the transaction asks again.
        if (needsLogin && !HasLogin()) {
            unsoundBody = std::make_exception_ptr(Refusal::ExpiredLogin());
            return;
        }
        try {
            const std::string text = Unpack(needsLogin ? kMaxBodyBytes : kMaxAnonymousBodyBytes);
            unpackedBytes = text.size();
            Verify(text, endpoint->access);
            auto body = text.empty() ? Json::object() : ParseUntrustedJson(text, kMaxBodyWork);
            if (body && body->is_object()) {
                call.body = std::move(*body);
                if (endpoint->prepare) endpoint->prepare(call);
            } else {
                unreadableBody = std::make_exception_ptr(Refusal(Code::BadRequest, "The body must be a JSON object"));
            }
        } catch (...) {
            // Refused, or failed, in the transaction's place.
            unsoundBody = std::current_exception();
        }
    }

    /// None when a slice of catch-up work was committed and the call must run again.
    std::optional<WebReply> Run() {
        try {
            Json items;
            bool isSettling = false;
            call.sliceEnd = std::chrono::steady_clock::now() + kSlice;
            call.database.Transact([&] {
                try {
                    items = RunEndpoint();
                } catch (const MoreToSettle&) {
                    isSettling = true;
                }
            });
            relayed.insert(relayed.end(), call.relayed.begin(), call.relayed.end());
            call.relayed.clear();
            if (isSettling) {
                hasSettledInSlices = true;
                return std::nullopt;
            }
            // Catch-up work is rare and large, and what it freed would stay with the allocator among what the
            // server keeps.
            if (hasSettledInSlices) malloc_trim(0);
            if (call.issuedToken) token = *call.issuedToken;
            return Reply(Code::None, "", std::move(items));
        } catch (const Refusal& refusal) {
            try {
                if (call.keptAfterRefusal) call.database.Transact(call.keptAfterRefusal);
            } catch (const SQLite::Exception& error) {
                return Unstored(error);
            }
            return Refuse(refusal);
        } catch (const SQLite::Exception& error) {
            return Unstored(error);
        } catch (const std::exception& error) {
            call.options.reportFault(fmt::format("{} failed: {}", name, error.what()));
            return Reply(Code::BadRequest, "The request could not be carried out");
        }
    }

    /// The answer instead of the reply, when what the call changed could not be stored.
    WebReply Unstored(const SQLite::Exception& error) {
        relayed.clear();
        call.options.reportFault(fmt::format("{} failed in the server's file: {}", name, error.what()));
        return Reply(Code::ShowMessage, fmt::format("{}\n({})", Translate(kStorageFailed), error.what()));
    }

    /// Once what the call changed is on the disk.
    void Stored() { RelayCommands(backend, std::exchange(relayed, {})); }

private:
    bool NeedsLogin() const {
        const Endpoint* endpoint = FindEndpoint(name);
        return endpoint && endpoint->access == Access::LoggedIn;
    }

    bool HasLogin() {
        if (!hasLogin) hasLogin = Accounts(call.database).FindByToken(token).has_value();
        return *hasLogin;
    }

    WebReply Refuse(const Refusal& refusal) const { return Reply(refusal.code, Translate(refusal.what())); }

    /// Known even when the rest of the sub-token is wrong, so that the refusal can be signed.
    std::optional<std::string> ReadClaimedSigner() const {
        const auto text = call.options.cipher.Decrypt(subToken, token);
        if (!text) return std::nullopt;
        return text->substr(0, text->find(':'));
    }

    Json RunEndpoint() {
        if (!endpoint) throw Refusal(Code::UnknownEndpoint, "There is no such endpoint");
        if (endpoint->access == Access::LoggedIn) Authenticate();
        if (unsoundBody) std::rethrow_exception(unsoundBody);
        if (endpoint->access == Access::LoggedIn && call.signer && !call.account.BelongsTo(*call.signer)) {
            throw Refusal::ExpiredLogin();
        }
        // Numbers are counted by login, so that the endpoints that come before one take none.
        std::optional<RequestNumbers::Window> window;
        if (endpoint->access == Access::LoggedIn && requestNumber && !hasTakenNumber) window = TakeRequestNumber();
        const int changesBefore = call.database.TotalChanges();
        try {
            if (unreadableBody) std::rethrow_exception(unreadableBody);
            Json items = endpoint->run(call);
            // A request that changed nothing leaves its number free, so that reading needs no room on the disk.
            if (window && call.database.TotalChanges() != changesBefore) StoreRequestNumber(*window);
            return items;
        } catch (const Refusal&) {
            if (window) KeepRequestNumber();
            throw;
        } catch (const MoreToSettle&) {
            // Taken with the slice, so that the same bytes cannot run beside this request's later runs.
            if (window) StoreRequestNumber(*window);
            throw;
        }
    }

    /// A number that the login has taken is refused as a request damaged on its way, which the game sends again under
    /// a new number.
    RequestNumbers::Window TakeRequestNumber() {
        const auto window = RequestNumbers(call.database).Taken(call.account.id, *requestNumber);
        if (!window) throw Refusal(Code::DamagedInTransit, "The request has arrived before");
        return *window;
    }

    void StoreRequestNumber(const RequestNumbers::Window& window) {
        RequestNumbers(call.database).Store(call.account.id, window);
        hasTakenNumber = true;
    }

    /// A refused request has still used its number, beside what the endpoint keeps.
    void KeepRequestNumber() {
        call.keptAfterRefusal = [&database = call.database, accountId = call.account.id, number = *requestNumber,
                                 alsoKept = std::move(call.keptAfterRefusal)] {
            RequestNumbers(database).Take(accountId, number);
            if (alsoKept) alsoKept();
        };
    }

    void Authenticate() {
        Accounts accounts(call.database);
        const auto account = accounts.FindByToken(token);
        if (!account) RefuseLogin(accounts);
        call.account = *account;
    }

    /// A device whose account has moved to another hears of it once, and logs in to a new one.
    [[noreturn]] void RefuseLogin(Accounts& accounts) {
        const auto movedDevice = accounts.MovedDeviceOfToken(token);
        if (!movedDevice) throw Refusal::ExpiredLogin();
        RefuseMovedDevice(call, *movedDevice);
    }

    std::string Unpack(size_t maxBytes) const {
        if (call.request.body.size() > maxBytes) throw Refusal::TooLarge();
        if (call.request.Header("content-encoding") != "gzip") return call.request.body;
        try {
            return Gunzip(call.request.body, maxBytes);
        } catch (const GzipLimitError&) {
            throw Refusal::TooLarge();
        } catch (const GzipError& error) {
            throw Refusal(Code::DamagedInTransit, fmt::format("The body cannot be unpacked: {}", error.what()));
        }
    }

    void Verify(const std::string& text, Access access) {
        if (subToken.empty()) {
            if (access == Access::Open || !needsSignature) return;
            throw Refusal(Code::BadRequest, "The request is not signed");
        }
        const auto number = RequestNumbers::Read(call.request.Header("requestnumber"));
        if (!number) throw Refusal(Code::BadRequest, "The request has no number");
        // The game signs the file name of an endpoint, without the folder of its topic.
        const std::string fileName = name.substr(name.rfind('/') + 1);
        call.signer = call.options.cipher.SignerOf(subToken, Cipher::RequestText(fileName, *number, text), token);
        if (!call.signer) throw Refusal(Code::DamagedInTransit, "The signature does not fit the body");
        requestNumber = number;
    }

    std::string Translate(const std::string& message) const {
        return call.content.translations.Translate(message, call.request.Header("localcode"));
    }

    WebReply Reply(Code code, const std::string& message, Json items = Json::object()) const {
        Json envelope = {{"errorCode", code}, {"errorMessage", message}, {"now", ToText(call.now)}};
        envelope["items"] = std::move(items);
        WebReply reply{.headers = {{"Content-Type", "application/json; charset=utf-8"}},
                       .body = ToCompactJson(envelope)};

        if (call.issuedToken == token) reply.headers["TOKEN"] = token;
        if (claimedSigner) reply.headers["SUBTOKEN"] = call.options.cipher.Sign(reply.body, *claimedSigner, token);
        if (reply.body.size() >= kGzipFromBytes &&
            call.request.Header("accept-encoding").find("gzip") != std::string::npos) {
            reply.headers["Content-Encoding"] = "gzip";
            reply.body = Gzip(reply.body);
        }
        return reply;
    }

    Backend& backend;
    const WebRequest request;
    Call call;
    std::optional<bool> hasLogin;
    const std::string name;
    /// Refusals found before the transaction: a body that was not unpacked or not signed, or is no JSON object.
    std::exception_ptr unsoundBody;
    std::exception_ptr unreadableBody;
    size_t unpackedBytes = 0;
    /// Commands for the games that watch the kingdom, sent once the call's changes are on the disk.
    std::vector<std::string> relayed;
    /// The caller's, until a login has been committed.
    std::string token;
    const std::string subToken;
    const std::optional<std::string> claimedSigner;
    /// The signed number, which only the first arrival of the request may take.
    std::optional<int64_t> requestNumber;
    /// By a run of this request that settled and must run again.
    bool hasTakenNumber = false;
    bool hasSettledInSlices = false;
    const Endpoint* const endpoint;
    /// Read on the server's thread, where an administrator may change it.
    const bool needsSignature;
};

Answer::Answer(Backend& backend, WebRequest request, const Admitted& admitted) {
    if (request.path().starts_with(kApiPath)) {
        exchange = std::make_unique<Exchange>(backend, std::move(request), admitted);
    } else if (request.path() == "/check_page.html") {
        page = {.headers = {{"Content-Type", "text/html; charset=utf-8"}}, .body = kCheckPage};
    } else {
        page = {.status = 404, .headers = {{"Content-Type", "text/plain"}}, .body = "Not found\n"};
    }
}

Answer::Answer(Answer&&) noexcept = default;
Answer::~Answer() = default;

void Answer::Prepare() {
    if (exchange) exchange->Prepare();
}

std::optional<WebReply> Answer::Finish() {
    return exchange ? exchange->Run() : std::move(page);
}

WebReply Answer::Unstored(const SQLite::Exception& error) {
    return exchange ? exchange->Unstored(error) : std::move(page);
}

void Answer::Stored() {
    if (exchange) exchange->Stored();
}

size_t Answer::HeldBytes() const {
    return exchange ? exchange->HeldBytes() : 0;
}

Admitted Admit(Backend& backend, const WebRequest& header) {
    if (!header.path().starts_with(kApiPath)) return {.bodyLimit = kMaxAnonymousBodyBytes};
    return Exchange(backend, WebRequest(header)).Admit();
}

WebReply AnswerTooLarge(Backend& backend, const WebRequest& header, const Admitted& admitted) {
    if (!header.path().starts_with(kApiPath)) return {.status = 413, .headers = {{"Content-Type", "text/plain"}}};
    return Exchange(backend, WebRequest(header), admitted).RefuseBody();
}

}  // namespace server
