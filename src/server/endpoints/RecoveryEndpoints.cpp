#include "platform/codec/Unicode.h"
#include "protocol/RecoveryApi.h"
#include "server/endpoints/Endpoints.h"
#include "server/endpoints/Mailbox.h"
#include "server/endpoints/PlayerNames.h"
#include "server/storage/AccountKeys.h"
#include "server/storage/Database.h"

namespace server {
namespace {

/// A recommender is rewarded for this many players at most.
constexpr int kMostRewardedRecommendations = 30;
constexpr double kRecommenderDiamonds = 50;
constexpr Time kMailNeverEnds = std::chrono::sys_days{std::chrono::year{9999} / 12 / 31};
/// Failed loads of one name by one device within the window, after which that device's tries of the name are refused,
/// and not counted, until the window has moved on. Guessing a key is hopeless at any rate; the count only slows a
/// device down, and must not let anyone else keep the owner out.
constexpr int kMostLoadFailures = 5;
constexpr int64_t kLoadFailureWindowSeconds = 15 * 60;

std::string NicknameOf(Call& call) {
    std::string name = PlayerNames(call.database).NameOf(call.account.playerId());
    if (name.empty()) throw Refusal(Code::NotAvailable, "The player has no nickname yet");
    return name;
}

Json SetRecommender(Call& call, const protocol::SetRecommender::Body& body) {
    using Reply = protocol::SetRecommender;
    const std::string& typed = body.userName;
    auto already =
        call.database.Query("SELECT recommender_id FROM recommendations WHERE account_id = ?", call.account.id);
    if (already.executeStep()) {
        // Entered once. The same name again is a repeat whose answer the game may have missed.
        const int64_t recommender = already.getColumn(0).getInt64();
        if (unicode::ToLower(PlayerNames(call.database).NameOf(recommender)) != unicode::ToLower(typed)) {
            throw Refusal(Code::BadRequest, "A recommender has been entered already");
        }
        return {{Reply::kRecommender, recommender}};
    }
    const auto recommender = PlayerNames(call.database).HolderOf(typed);
    if (!recommender || *recommender == call.account.playerId()) {
        throw Refusal(Code::UnknownRecommender, "존재하지 않는 닉네임입니다.\n추천인의 닉네임을 다시 확인해 주세요");
    }
    const auto recommenderAccount = Accounts(call.database).FindByPlayerId(*recommender);
    auto rewarded = call.database.Query(
        "SELECT COUNT(*) FROM recommendations WHERE recommender_id = ? AND is_rewarded = 1", *recommender);
    rewarded.executeStep();
    // Computer players have no mailbox.
    const bool isRewarded = recommenderAccount && rewarded.getColumn(0).getInt() < kMostRewardedRecommendations;
    call.database.Execute(
        "INSERT INTO recommendations (account_id, recommender_id, is_rewarded, made_at) VALUES (?, ?, ?, ?)",
        call.account.id, *recommender, isRewarded ? 1 : 0, Seconds(call.now));
    if (isRewarded) {
        const MailTemplate mail{.title = "추천인 보상",
                                .description = "추천인으로 입력되어 보내드리는 보상입니다.",
                                .rewardType = "Diamond",
                                .rewardValue = kRecommenderDiamonds};
        SendMail(call.database, recommenderAccount->id, fmt::format("recommended:{}", call.account.id), mail, call.now,
                 kMailNeverEnds);
    }
    return {{Reply::kRecommender, *recommender}};
}

Json GetAccountKey(Call& call, const protocol::GetAccountKey::Body& body) {
    NicknameOf(call);
    std::string key = AccountKeys::NewKey();
    AccountKeys(call.database).Add(call.account.id, key, body.regenerate == 1, call.now);
    return {{protocol::GetAccountKey::kKey, std::move(key)}};
}

int RecentLoadFailures(Call& call, const std::string& nameKey) {
    auto count = call.database.Query(
        "SELECT COUNT(*) FROM load_failures WHERE name_key = ? AND account_id = ? AND failed_at > ?", nameKey,
        call.account.id, Seconds(call.now) - kLoadFailureWindowSeconds);
    count.executeStep();
    return count.getColumn(0).getInt();
}

Refusal LoadRefused(Code code) {
    return {code, code == Code::UnknownAccount ? "존재하지 않는 닉네임입니다" : "암호화 키를 다시 확인해 주세요"};
}

/// The failure is noted after the call's own changes have been rolled back.
[[noreturn]] void RefuseLoad(Call& call, const std::string& nameKey, Code code) {
    call.keptAfterRefusal = [&database = call.database, nameKey, accountId = call.account.id, at = Seconds(call.now)] {
        database.Execute("DELETE FROM load_failures WHERE failed_at <= ?", at - kLoadFailureWindowSeconds);
        database.Execute("INSERT INTO load_failures (name_key, account_id, failed_at) VALUES (?, ?, ?)", nameKey,
                         accountId, at);
    };
    throw LoadRefused(code);
}

/// Moves the caller's device to the loaded account, whose own device is told so and gets a new account at its next
/// login, and retires the caller's old account, whose keys end with it. Both logins end.
void MoveDevice(Call& call, Account& loaded) {
    Accounts accounts(call.database);
    accounts.NoteMove(loaded, call.now);
    call.database.Execute(
        "UPDATE accounts SET device_hash = 'retired:' || id, token_hash = NULL, retired_at = ? WHERE id = ?",
        Seconds(call.now), call.account.id);
    AccountKeys(call.database).RevokeAll(call.account.id);
    call.database.Execute("UPDATE accounts SET device_hash = ?, social_id = '', token_hash = NULL WHERE id = ?",
                          call.account.deviceHash, loaded.id);
    accounts.RenewStamp(loaded, call.now);
}

Json LoadAccount(Call& call, const protocol::LoadAccount::Body& body) {
    const std::string& type = body.type;
    if (type != "check" && type != "process") throw Refusal(Code::BadRequest, "The type is check or process");
    const std::string& name = body.userName;
    const std::string& key = body.key;
    const std::string nameKey = unicode::ToLower(name);
    if (RecentLoadFailures(call, nameKey) >= kMostLoadFailures) throw LoadRefused(Code::WrongKey);

    const auto holder = PlayerNames(call.database).HolderOf(name);
    auto loaded = holder ? Accounts(call.database).FindByPlayerId(*holder) : std::nullopt;
    if (!loaded || loaded->id == call.account.id) RefuseLoad(call, nameKey, Code::UnknownAccount);
    if (!AccountKeys(call.database).Matches(loaded->id, key)) RefuseLoad(call, nameKey, Code::WrongKey);
    if (type == "process") MoveDevice(call, *loaded);
    return Json::object();
}

Json SetAnswers(Call& call, const protocol::SetAnswers::Body& body) {
    const std::string answers = PlayerText(body.answers);
    call.database.Execute(
        "INSERT INTO survey_answers (account_id, answers, answered_at) VALUES (?, ?, ?) "
        "ON CONFLICT (account_id) DO NOTHING",
        call.account.id, answers, Seconds(call.now));
    return Json::object();
}

constexpr Endpoint kEndpoints[] = {
    Serve<protocol::SetRecommender, SetRecommender>(),
    Serve<protocol::GetAccountKey, GetAccountKey>(),
    Serve<protocol::LoadAccount, LoadAccount>(),
    Serve<protocol::SetAnswers, SetAnswers>(),
};

}  // namespace

constinit const std::span<const Endpoint> kRecoveryEndpoints = kEndpoints;

void RefuseMovedDevice(Call& call, const std::string& deviceHash) {
    call.keptAfterRefusal = [&database = call.database, deviceHash] { Accounts(database).ForgetMove(deviceHash); };
    throw Refusal::MovedAway();
}

}  // namespace server
