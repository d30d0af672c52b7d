#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Picture.h"

/// Finds pictures by path. It reads a folder's files when a path first leads into it.
class PictureLibrary {
public:
    /// Null when there is no such picture. Throws `ResourceError` for a malformed file on the way.
    static const Picture* Find(std::string_view path);
    /// Every picture whose path begins with `prefix`, file by file. Throws `ResourceError`.
    static std::vector<const Picture*> List(std::string_view prefix);
};
