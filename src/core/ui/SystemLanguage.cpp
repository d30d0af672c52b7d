/*
 * Translates between languages and their codes by searching two constant tables. `matchLocalCodes`
 * serves both directions for the codes shared with the server. `kDeviceCodes` is read for device
 * codes alone, so its names are accepted from a device but not produced by
 * `GetCodeFromSystemLanguage`. What neither table knows becomes English.
 */
#include "core/ui/SystemLanguage.h"

#include <algorithm>

#include "core/ui/Localization.h"

namespace {

using enum SystemLanguage;

// One row of either table. Searches run from the front and stop at the first match, so the order
// of rows decides when a language or a code occurs twice.
struct LocalCode {
    SystemLanguage language;
    std::string_view code;
};

/// The server knows some languages by older codes than today's.
constexpr LocalCode matchLocalCodes[] = {{Afrikaans, "af"},
                                         {Arabic, "ar"},
                                         {Basque, "eu"},
                                         {Belarusian, "by"},
                                         {Bulgarian, "bg"},
                                         {Catalan, "ca"},
                                         {Chinese, "zh-Hans"},
                                         {ChineseSimplified, "zh-Hans"},
                                         {ChineseTraditional, "zh-Hant"},
                                         {Czech, "cs"},
                                         {Danish, "da"},
                                         {Dutch, "nl"},
                                         {English, "en"},
                                         {Estonian, "et"},
                                         {Faroese, "fo"},
                                         {Finnish, "fi"},
                                         {French, "fr"},
                                         {German, "de"},
                                         {Greek, "el"},
                                         {Hebrew, "iw"},
                                         {Hungarian, "hu"},
                                         {Icelandic, "is"},
                                         {Indonesian, "in"},
                                         {Italian, "it"},
                                         {Japanese, "ja"},
                                         {Korean, "ko"},
                                         {Latvian, "lv"},
                                         {Lithuanian, "lt"},
                                         {Norwegian, "no"},
                                         {Polish, "pl"},
                                         {Portuguese, "pt"},
                                         {Romanian, "ro"},
                                         {Russian, "ru"},
                                         {SerboCroatian, "sh"},
                                         {Slovak, "sk"},
                                         {Slovenian, "sl"},
                                         {Spanish, "es"},
                                         {Swedish, "sv"},
                                         {Thai, "th"},
                                         {Turkish, "tr"},
                                         {Ukrainian, "uk"},
                                         {Unknown, "en"},
                                         {Vietnamese, "vi"}};

/// What devices call those languages today.
constexpr LocalCode kDeviceCodes[] = {{Belarusian, "be"},   {Hebrew, "he"},    {Indonesian, "id"},
                                      {Norwegian, "nb"},    {Norwegian, "nn"}, {SerboCroatian, "sr"},
                                      {SerboCroatian, "hr"}};

}  // namespace

// Looks among the renamed codes first, then in the main table. "he" is found as Hebrew, whose
// server code is "iw"; "nb" and "nn" both become Norwegian, which is "no" there; "ko" is not
// renamed and comes from the main table. Codes are compared whole, so a region must be taken off
// beforehand: "fr-FR" would give English.
SystemLanguage LanguageOfDevice(std::string_view languageCode) {
    const auto renamed = std::ranges::find(kDeviceCodes, languageCode, &LocalCode::code);
    return renamed != std::end(kDeviceCodes) ? renamed->language
                                             : Localization::GetSystemLanguageFromCode(languageCode);
}

// Each enumerator has a row, `Unknown` with "en" among them, so the fallback is for a value that
// was added without one.
std::string Localization::GetCodeFromSystemLanguage(SystemLanguage language) {
    const auto found = std::ranges::find(matchLocalCodes, language, &LocalCode::language);
    return std::string(found != std::end(matchLocalCodes) ? found->code : "en");
}

// Not an exact inverse of `GetCodeFromSystemLanguage`, because two codes stand in two rows.
// "zh-Hans" gives `Chinese`, whose row precedes that of `ChineseSimplified`, and "en" gives
// `English`, not `Unknown`. Moving those rows would change the results.
SystemLanguage Localization::GetSystemLanguageFromCode(std::string_view code) {
    const auto found = std::ranges::find(matchLocalCodes, code, &LocalCode::code);
    return found != std::end(matchLocalCodes) ? found->language : English;
}
