/*
 * Holds a JSON object that copies of a map share; both setters go through Unshared, so a write
 * does not show in the other copies.
 */
#include "core/net/JsonMap.h"

#include <nlohmann/json.hpp>

#include "core/net/RecordType.h"

using Json = nlohmann::ordered_json;

JsonMap::JsonMap() : JsonMap(Json::object()) {}

JsonMap::JsonMap(Json object) : object(std::make_shared<Json>(std::move(object))) {
    // Asks the member through json(), because the parameter of the same name has been moved from.
    if (!json().is_object()) throw RecordError(std::string("Expected a map, found ") + json().type_name());
}

bool JsonMap::Contains(std::string_view name) const {
    const auto found = object->find(name);
    return found != object->end() && !found->is_null();
}

const Json& JsonMap::At(std::string_view name) const {
    if (!Contains(name)) throw RecordError(std::string(name) + " is missing");
    return *object->find(name);
}

JsonMap& JsonMap::SetText(std::string_view name, std::string_view text) {
    Unshared()[std::string(name)] = text;
    return *this;
}

JsonMap& JsonMap::SetJsonText(std::string_view name, std::string_view json) {
    // The right side runs first, so text that does not parse throws before an entry is made.
    Unshared()[std::string(name)] = Json::parse(json);
    return *this;
}

Json& JsonMap::Unshared() {
    if (object.use_count() > 1) object = std::make_shared<Json>(*object);
    return *object;
}
