#pragma once

#include <stdexcept>
#include <string>

namespace server {

/// A reply's "errorCode". The game carries out 1 to 99 itself and hands 100 to 999 to the caller.
enum class ErrorCode {
    /// The game treats it as a network failure and sends the request again.
    DamagedInTransit = -1002,
    None = 0,
    ShowMessage = 3,
    BackToLogin = 4,
    NotAvailable = 100,
    PlayedUnderAnotherId = 101,
    /// The same code, from the arena: closed for maintenance, a season that has ended, or no entry.
    Closed = 101,
    SeasonOver = 102,
    /// A world boss gate that has ended.
    GateClosed = 102,
    NoOpponents = 103,
    NotOpenToPlayer = 104,
    DailyLimit = 110,
    BadRequest = 400,
    UnknownEndpoint = 404,
    Overtaken = 409,
    /// The game shows the message and does not send it again.
    TooLarge = 413,
};

/// Thrown to end a call: its transaction is rolled back and the reply carries the code and message. A message that
/// the player will see is written in Korean and translated on its way out.
class Refusal : public std::runtime_error {
public:
    Refusal(ErrorCode code, const std::string& message) : std::runtime_error(message), code(code) {}

    static Refusal ExpiredLogin() { return {ErrorCode::BackToLogin, "로그인이 만료되었습니다. 다시 로그인합니다."}; }
    /// For the device whose account was loaded on another one.
    static Refusal MovedAway() {
        return {
            ErrorCode::BackToLogin,
            "이 기기에서 플레이하던 계정을 다른 기기에서 불러왔습니다. 이 기기에서는 새 게임을 시작합니다.\n(암호화 "
            "키를 이용하여 계정을 다시 불러올 수 있습니다)"};
    }
    static Refusal TooLarge() { return {ErrorCode::TooLarge, "보낸 데이터가 서버가 받을 수 있는 크기를 넘었습니다."}; }

    const ErrorCode code;
};

}  // namespace server
