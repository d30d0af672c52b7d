#pragma once

#include <filesystem>
#include <string>

#include "server/Json.h"

namespace server {

/// A hand-written JSON file. Each fault in it is thrown as a `std::runtime_error` that names the file.
class ContentFile {
public:
    ContentFile(std::filesystem::path path, Json::value_t expectedKind);

    const Json& json() const { return root; }
    std::string RequiredText(const std::string& name) const;
    [[noreturn]] void Fail(const std::string& fault) const;

private:
    std::filesystem::path file;
    Json root;
};

}  // namespace server
