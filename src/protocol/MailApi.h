#pragma once

#include <string_view>

#include "protocol/Endpoint.h"

/// The mailbox's endpoint.
namespace protocol {

struct GetMail {
    static constexpr std::string_view kName = "get_mail_v2.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        void Members(auto&) {}
    };
    /// The player's letters and the events that are on.
    static constexpr std::string_view kMailDatas = "mailDatas";
};

}  // namespace protocol
