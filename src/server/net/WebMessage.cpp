/*
 * Looks up parts of a request's target and headers on demand, without decoding them; an absent
 * header or parameter reads as empty.
 */
#include "server/net/WebMessage.h"

namespace server {

// The view points into `target` and lasts only as long as that stays unchanged.
std::string_view WebRequest::path() const {
    return std::string_view(target).substr(0, target.find('?'));
}

std::string WebRequest::Header(const std::string& lowerCaseName) const {
    const auto header = headers.find(lowerCaseName);
    return header == headers.end() ? "" : header->second;
}

std::string WebRequest::QueryValue(std::string_view name) const {
    for (size_t separator = target.find('?'); separator != std::string::npos;) {
        const size_t start = separator + 1;
        separator = target.find('&', start);
        // For the last pair `separator` is `npos`, and `substr` stops at the end.
        const std::string pair = target.substr(start, separator - start);
        // The first match wins: "/a?x=1&x=2" gives "1" for "x".
        if (pair.starts_with(std::string(name) + "=")) return pair.substr(name.size() + 1);
    }
    return "";
}

}  // namespace server
