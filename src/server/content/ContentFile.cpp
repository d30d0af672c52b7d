/*
 * Reads and parses a whole JSON file on construction and turns each fault into an exception that
 * starts with the file's path.
 */
#include "server/content/ContentFile.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/files/Files.h"

namespace server {

ContentFile::ContentFile(std::filesystem::path path, Json::value_t expectedKind) : file(std::move(path)) {
    const auto text = ReadWholeFile(file);
    if (!text) Fail("the file cannot be read");
    try {
        root = Json::parse(*text);
    } catch (const Json::exception& error) {
        // The library's message starts with a bracketed identifier, which is cut off up to the
        // first space. Without a space, `npos + 1` is 0 and the whole message stays.
        const std::string_view message = error.what();
        Fail(std::string(message.substr(message.find(' ') + 1)));
    }
    if (root.type() != expectedKind) Fail(fmt::format("the file must hold one {}", Json(expectedKind).type_name()));
}

// An empty text counts as missing, so callers need not test for one.
std::string ContentFile::RequiredText(const std::string& name) const {
    std::string text = TextOf(root, name);
    if (text.empty()) Fail(fmt::format("the text \"{}\" is missing", name));
    return text;
}

void ContentFile::Fail(const std::string& fault) const {
    throw std::runtime_error(fmt::format("{}: {}", file.string(), fault));
}

}  // namespace server
