#pragma once

#include <string>
#include <string_view>

#include "protocol/Endpoint.h"

/// The account panels' endpoints: the recommender, the recovery key and the loading of another account by it, and
/// the survey's answers.
namespace protocol {

struct SetRecommender {
    static constexpr std::string_view kName = "set_recommender.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        /// The recommender's nickname as typed.
        std::string userName;
        void Members(auto& visit) { visit("userName", userName, MaxBytes{64}); }
    };
    /// The recommender's player id.
    static constexpr std::string_view kRecommender = "recommender";
};

struct GetAccountKey {
    static constexpr std::string_view kName = "get_account_key.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        /// 1 revokes the keys given before.
        int regenerate = 0;
        void Members(auto& visit) { visit("regenerate", regenerate, Range<int>{0, 1}); }
    };
    static constexpr std::string_view kKey = "key";
};

struct LoadAccount {
    static constexpr std::string_view kName = "load_account.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        /// "check" to try the key, "process" to move the device to the account.
        std::string type;
        std::string userName;
        std::string key;
        void Members(auto& visit) {
            visit("type", type, MaxBytes{16});
            visit("userName", userName, MaxBytes{64});
            visit("key", key, MaxBytes{64});
        }
    };
};

struct SetAnswers {
    static constexpr std::string_view kName = "set_answers.php";
    static constexpr Access kAccess = Access::LoggedIn;
    struct Body {
        std::string answers;
        void Members(auto& visit) { visit("answers", answers, MaxBytes{4096}); }
    };
};

}  // namespace protocol
