#include "server/endpoints/Endpoints.h"

namespace server {
namespace {

/// Every reply carries the time, so this one needs nothing else.
Json GetTime(Call&) {
    return Json::object();
}

Json GetAdminSettings(Call& call) {
    return call.content.adminSettings;
}

Json GetLocalization(Call& call) {
    const Translations& translations = call.content.translations;
    std::string language = call.request.QueryValue("local");
    if (language.empty()) language = call.request.Header("localcode");

    Json rows = Json::array();
    for (const auto& [code, text] : translations.TableOf(language)) rows.push_back({{"code", code}, {"text", text}});
    return {{"localizations", std::move(rows)},
            {"supportLocalCodes", translations.languageCodes()},
            {"supporters", TextOf(call.content.adminSettings, "supporters")}};
}

Json GetGameDatas(Call& call) {
    return call.content.tables;
}

constexpr Endpoint kEndpoints[] = {
    {"get_time.php", Access::Open, GetTime},
    {"get_admin_settings.php", Access::Open, GetAdminSettings},
    {"get_localization.php", Access::Signed, GetLocalization},
    {"get_game_datas.php", Access::LoggedIn, GetGameDatas},
};

}  // namespace

constinit const std::span<const Endpoint> kLaunchEndpoints = kEndpoints;

}  // namespace server
