/*
 * Finds a reply header by walking the whole map, since the map's own lookup tells upper from lower
 * case.
 */
#include "platform/http/HttpMessage.h"

#include <algorithm>

#include <curl/curl.h>

std::optional<std::string> HttpReply::Header(std::string_view name) const {
    const std::string wanted(name);
    const auto header =
        std::ranges::find_if(headers, [&](auto& entry) { return curl_strequal(entry.first.c_str(), wanted.c_str()); });
    if (header == headers.end()) return std::nullopt;
    return header->second;
}
