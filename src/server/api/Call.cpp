#include "server/api/Call.h"

#include <fmt/format.h>

namespace server {

std::string CheckedText(const Json& object, std::string_view name, size_t maxBytes) {
    const Json& member = MemberOf(object, name);
    if (member.is_null()) return "";
    if (!member.is_string() || member.get_ref<const std::string&>().size() > maxBytes) {
        throw Refusal(ErrorCode::BadRequest, fmt::format("\"{}\" must be a text of at most {} bytes", name, maxBytes));
    }
    return member;
}

}  // namespace server
