#pragma once

#include <filesystem>
#include <string>

#include "server/Json.h"

namespace server {

/// The definition tables by name, each row with its type hint. A fault is thrown with its file and row.
Json LoadTables(const std::filesystem::path& folder, const std::string& assemblyName);

}  // namespace server
