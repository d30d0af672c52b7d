/*
 * Checks a link's scheme and characters before handing it to SDL. `OpenWebPage` narrows the
 * schemes and then goes through `Open`, so the check in `IsAllowed` holds for both.
 */
#include "platform/device/LinkOpener.h"

#include <algorithm>

#include <SDL.h>

#include "engine/base/Log.h"

namespace {

bool StartsWithAnyCase(const std::string& link, std::string_view prefix) {
    return SDL_strncasecmp(link.c_str(), prefix.data(), prefix.size()) == 0;
}

bool IsWebLink(const std::string& link) {
    return StartsWithAnyCase(link, "http://") || StartsWithAnyCase(link, "https://");
}

bool HasControlCharacter(const std::string& link) {
    // Unsigned, because as a negative `char` a byte of UTF-8 text would count as a control
    // character.
    return std::ranges::any_of(link, [](unsigned char letter) { return letter < ' '; });
}

}  // namespace

bool LinkOpener::IsAllowed(const std::string& link) {
    return (IsWebLink(link) || StartsWithAnyCase(link, "mailto:")) && !HasControlCharacter(link);
}

bool LinkOpener::Open(const std::string& link) {
    if (!IsAllowed(link)) return false;
    // A listed link still returns false, since nothing was opened.
    if (!usesDesktop) {
        opened.push_back(link);
        return false;
    }
    // SDL starts the desktop's opener with the link as its one argument; no shell reads it.
    if (SDL_OpenURL(link.c_str()) == 0) return true;
    Log::Warning(std::string("A link could not be opened: ") + SDL_GetError());
    return false;
}

bool LinkOpener::OpenWebPage(const std::string& link) {
    // A mailto link stops here and is not listed either.
    return IsWebLink(link) && Open(link);
}
