#include "core/ui/LocalText.h"

#include "core/framework/StringExtension.h"
#include "core/ui/Localization.h"
#include "engine/ui/Text.h"

void LocalText::Install() {
    Text::SetTranslator(Localize);
}

void LocalText::Uninstall() {
    Text::SetTranslator(nullptr);
}

std::string LocalText::Localize(const std::string& key) {
    // Labels without Korean, such as "MAX" or "3→1", are the same in every language, and are not to be reported as
    // missing.
    return StringExtension::HasKorean(key) ? Localization::Format(key) : Localization::Get(key, key);
}
