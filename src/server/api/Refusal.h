#pragma once

#include <stdexcept>
#include <string>

#include "protocol/Codes.h"

namespace server {

using protocol::Code;

/// Thrown to end a call: its transaction is rolled back and the reply carries the code and message. A message that
/// the player will see is written in Korean and translated on its way out.
class Refusal : public std::runtime_error {
public:
    Refusal(Code code, const std::string& message) : std::runtime_error(message), code(code) {}

    static Refusal ExpiredLogin() { return {Code::BackToLogin, "로그인이 만료되었습니다. 다시 로그인합니다."}; }
    /// For the device whose account was loaded on another one.
    static Refusal MovedAway() {
        return {
            Code::BackToLogin,
            "이 기기에서 플레이하던 계정을 다른 기기에서 불러왔습니다. 이 기기에서는 새 게임을 시작합니다.\n(암호화 "
            "키를 이용하여 계정을 다시 불러올 수 있습니다)"};
    }
    static Refusal TooLarge() { return {Code::TooLarge, "보낸 데이터가 서버가 받을 수 있는 크기를 넘었습니다."}; }

    const Code code;
};

}  // namespace server
