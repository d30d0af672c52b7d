#include "core/ui/LocalText.h"

#include <algorithm>

#include "core/ui/Localization.h"
#include "engine/ui/Text.h"

void LocalText::Install() {
    Text::SetTranslator(Localize);
}

void LocalText::Uninstall() {
    Text::SetTranslator(nullptr);
}

std::string LocalText::Localize(const std::string& key) {
    // Labels such as "MAX" are the same in every language, and are not to be reported as missing.
    const bool isAscii = std::ranges::all_of(key, [](unsigned char byte) { return byte < 0x80; });
    return isAscii ? Localization::Get(key, key) : Localization::Format(key);
}
