#pragma once

#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

/// A parsed XML resource that can say on which line each of its elements stands.
class XmlFile {
public:
    /// Throws `ResourceError` when the file is missing or not well formed.
    explicit XmlFile(std::string path);

    const std::string& Path() const { return path; }
    pugi::xml_node Root() const { return document.document_element(); }
    int LineOf(pugi::xml_node node) const { return LineAt(node.offset_debug()); }
    [[noreturn]] void Fail(pugi::xml_node node, std::string_view problem) const;

private:
    int LineAt(ptrdiff_t offset) const;

    std::string path;
    pugi::xml_document document;
    std::vector<ptrdiff_t> lineEnds;
};
