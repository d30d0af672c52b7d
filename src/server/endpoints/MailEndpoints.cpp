#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

/// Nothing on this server sends mail, so every mailbox is empty.
Json GetMail(Call&) {
    return {{"mailDatas", Json::array()}};
}

constexpr Endpoint kEndpoints[] = {
    {"get_mail_v2.php", Access::LoggedIn, GetMail},
};

}  // namespace

constinit const std::span<const Endpoint> kMailEndpoints = kEndpoints;

}  // namespace server
