#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Color.h"

/// The named colours and styles of "theme.xml".
class Theme {
public:
    using Style = std::vector<std::pair<std::string, std::string>>;

    /// The theme of the current resource folder.
    static const Theme& Get();
    /// Throws when the theme has no such colour.
    static Color ColorOf(std::string_view name);

    const Color* FindColor(std::string_view name) const;
    const Style* FindStyle(std::string_view name) const;

private:
    void Load();

    std::map<std::string, Color, std::less<>> colors;
    std::map<std::string, Style, std::less<>> styles;
};
