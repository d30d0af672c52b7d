#pragma once

#include <map>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

/// The colours and tags that make one member of a family of pictures.
struct Palette {
    std::string id;
    std::vector<std::string> tags;
    std::map<std::string, std::string, std::less<>> colors;

    /// Lays a `palette` element over what was inherited.
    void Read(pugi::xml_node element);
    /// A colour as SVG writes it; "x-shade" and "x-light" are derived from "x" unless they are given.
    std::optional<std::string> Find(std::string_view name) const;
    /// Whether the element's `data-only` and `data-except` let it stay.
    bool Keeps(pugi::xml_node element) const;

private:
    bool IsAmong(std::string_view names) const;
};
