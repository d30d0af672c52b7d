/*
 * Parses an XML resource and turns byte offsets into line numbers for error messages.
 */
#include "engine/assets/XmlFile.h"

#include <algorithm>

#include "engine/assets/Resources.h"

XmlFile::XmlFile(std::string filePath) : path(std::move(filePath)) {
    const auto text = Resources::ReadText(path);
    if (!text) throw ResourceError(path, 0, "no such file");
    // Filled before parsing, because a parse error already needs LineAt.
    for (size_t end = text->find('\n'); end != std::string::npos; end = text->find('\n', end + 1)) {
        lineEnds.push_back(static_cast<ptrdiff_t>(end));
    }
    const auto result = document.load_buffer(text->data(), text->size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw ResourceError(path, LineAt(result.offset), result.description());
}

int XmlFile::LineAt(ptrdiff_t offset) const {
    return static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin()) + 1;
}

void XmlFile::Fail(pugi::xml_node node, std::string_view problem) const {
    throw ResourceError(path, LineOf(node), problem);
}
