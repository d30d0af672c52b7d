/*
 * Builds the small pieces of marked-up text that item descriptions are put together from. Each
 * function returns its piece or edits the given text, and none keeps any state.
 */
#include "model/Markup.h"

#include "core/framework/ColorExtension.h"
#include "core/framework/TextFormat.h"
#include "core/ui/Localization.h"

void FillMarker(std::string& text, std::string_view marker, std::string_view value) {
    // The search resumes behind the inserted value, so a value that itself contains the marker is
    // not expanded again.
    for (size_t at = text.find(marker); at != text.npos; at = text.find(marker, at + value.size())) {
        text.replace(at, marker.size(), value);
    }
}

std::string Heading(std::string_view text) {
    return FormatText("<size=18><color=#E2B849CC>{0}\n</color></size>", text);
}

std::string EffectHeading(int lineIndex, int passiveCount) {
    if (passiveCount <= 0) return "";
    if (lineIndex == 0) return Heading(Localization::Format("획득효과"));
    if (lineIndex == passiveCount) return Heading("\n" + Localization::Format("장착효과"));
    return "";
}

std::string Footnote(std::string_view text) {
    return ColorExtension::ConvertColorText(text, kGreyHex);
}

std::string RandomMark() {
    return ColorExtension::ConvertColorText("*", "#DD9900");
}
