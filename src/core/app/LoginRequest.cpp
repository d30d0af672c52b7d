/*
 * Turns a login reply into plain success or failure: the Require functions throw on an unusable
 * item, and AcceptLoginReply catches that, reports it and returns false.
 */
#include "core/app/LoginRequest.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "core/app/GameManager.h"
#include "core/net/ValueText.h"

bool AcceptLoginReply(const NetworkData& reply, FunctionRef<void(const JsonMap& items)> read) {
    if (reply.errorCode != 0) return false;
    try {
        // Whatever read stored before throwing stays stored, so false does not mean that nothing
        // changed.
        read(reply.items);
        return true;
    } catch (const std::exception& error) {
        Log::Warning(std::string("Unusable login reply: ") + error.what());
        GameManager::HandleLog(error.what(), "", Log::Kind::Exception);
        return false;
    }
}

std::string RequireText(const JsonMap& items, std::string_view name) {
    // A missing name makes at throw; objects and arrays are refused here.
    if (items.json().at(std::string(name)).is_structured()) {
        throw std::invalid_argument(std::string(name) + " is not a text");
    }
    return items.Get<std::string>(name);
}

int64_t RequireInteger(const JsonMap& items, std::string_view name) {
    if (const auto number = ParseInteger(RequireText(items, name))) return *number;
    throw std::invalid_argument(std::string(name) + " is not a whole number");
}
