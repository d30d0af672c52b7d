/*
 * Holds the text table and language of the run in one shared `State` and looks texts up by their
 * code, which is the Korean text itself. `OnCreated` chooses the language and fills in a few
 * start-up texts. `SetLocalizations` later replaces the table with the full one and marks it as
 * ready. The language also decides the font.
 */
#include "core/ui/Localization.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "core/ui/LocalText.h"
#include "engine/ui/Text.h"
#include "platform/Platform.h"

namespace {

const std::string kLocalCodeKey = "localCode";
/// Longer than any language's code, and short enough for every request's header.
constexpr size_t kMaxLocalCodeLength = 16;

/// What the network dialogs need before the server's table has arrived.
constexpr std::pair<std::string_view, std::string_view> kStartUpTexts[] = {
    {"네트웍 오류가 발생하였습니다.\n네트웍 연결상태를 확인하신 후 다시 시도해 주세요.",
     "A network error has occurred.\nPlease check your network connection and try again."},
    {"확인", "OK"},
    {"취소", "Cancel"},
    {"닫기", "Close"},
    {"재시도", "Retry"},
    {"오류", "Error"},
    {"연결테스트", "Network Check"},
    {"오류신고", "Error Report"},
};

struct State {
    // `std::less<>` allows a lookup by `std::string_view` without making a string.
    std::map<std::string, std::string, std::less<>> localizations;
    std::vector<std::string> supportLocalCodes;
    std::string supporters;
    bool isInit = false;
    SystemLanguage systemLanguage = SystemLanguage::Korean;
    std::string localCode = "ko";
};
State state;

std::string_view FontOf(SystemLanguage language) {
    using enum SystemLanguage;
    switch (language) {
        case Japanese: return "SpoqaHanSansJPBold";
        case Chinese:
        case ChineseSimplified:
        case ChineseTraditional: return "NotoSansCJKsc-Bold";
        case Korean:
        case English: return "SpoqaHanSansBold";
        default: return "NotoSans-Bold";
    }
}

/// A stored code goes into every request's header, where a long or odd one would make every request fail.
bool IsSendable(std::string_view code) {
    const auto isCodeLetter = [](char letter) {
        return (letter >= 'a' && letter <= 'z') || (letter >= 'A' && letter <= 'Z') ||
               (letter >= '0' && letter <= '9') || letter == '-' || letter == '_';
    };
    // "pt-BR" passes, while an empty code, one of 17 letters or one with a blank does not.
    return !code.empty() && code.size() <= kMaxLocalCodeLength && std::ranges::all_of(code, isCodeLetter);
}

/// The player still gets a readable text, so only developers hear of it.
void ReportInDebug(std::string_view problem, std::string_view code) {
    if (Log::IsOutputEnabled()) Log::Error(FormatText("{0}({1})", problem, code));
}

}  // namespace

void Localization::OnCreated() {
    const Platform& platform = Platform::Get();
    // The device's language stands in both when nothing is stored and when the stored code cannot
    // be sent.
    const std::string deviceCode = GetCodeFromSystemLanguage(LanguageOfDevice(platform.device.languageCode()));
    const std::string storedCode = platform.preferences.GetString(kLocalCodeKey, deviceCode);
    // The table and language must be set before `LocalText` is installed, as labels are translated
    // once, when they are made.
    InitLanguage(IsSendable(storedCode) ? storedCode : deviceCode);
    LocalText::Install();
    ChangeFontUI();
}

void Localization::OnDestroyed() {
    LocalText::Uninstall();
    // Back to the defaults, so a later creation starts with no texts and `isInit` false.
    state = {};
}

// Tries the table, then the caller's default, then the code itself. A caller that passes a default
// is never reported for a missing text.
std::string Localization::Get(std::string_view code, std::optional<std::string_view> defaultString) {
    if (const auto found = state.localizations.find(code); found != state.localizations.end()) return found->second;
    if (defaultString) return std::string(*defaultString);
    // The code's texts are Korean already, so a Korean table need not hold them all.
    if (state.systemLanguage != SystemLanguage::Korean) ReportInDebug("Not Found code", code);
    return std::string(code);
}

std::string Localization::Fill(std::string_view code, std::initializer_list<FormatArgument> arguments) {
    try {
        return FillPlaceholders(Get(code), arguments);
    } catch (const std::invalid_argument&) {
        // A text whose placeholders do not fit its arguments must not stop the game, so the code
        // is returned unfilled.
        ReportInDebug("Localizing Error", code);
        return std::string(code);
    }
}

SystemLanguage Localization::systemLanguage() {
    return state.systemLanguage;
}

const std::string& Localization::localCode() {
    return state.localCode;
}

bool Localization::isInit() {
    return state.isInit;
}

void Localization::InitLanguage(std::string localCode) {
    // Must come before the next line, which moves the code away.
    state.systemLanguage = GetSystemLanguageFromCode(localCode);
    state.localCode = std::move(localCode);
    Preferences& preferences = Platform::Get().preferences;
    // This also stores a code that came from the device, so from then on the stored one wins even
    // if the device's language changes.
    preferences.SetString(kLocalCodeKey, state.localCode);
    preferences.Save();
    for (const auto& [korean, english] : kStartUpTexts) {
        // In Korean each text stands for itself; any other language gets the English one until the
        // table arrives.
        state.localizations[std::string(korean)] = state.systemLanguage == SystemLanguage::Korean ? korean : english;
    }
}

void Localization::SetLocalizations(const std::vector<Entry>& localizationList) {
    // The start-up texts go too, so the new list has to bring its own versions of them. Where a
    // code occurs twice, the later entry wins.
    state.localizations.clear();
    for (const Entry& entry : localizationList) state.localizations[entry.code] = entry.text;
    ChangeFontUI();
    state.isInit = true;
}

void Localization::SetSupportInfo(std::vector<std::string> codes, std::string supporters) {
    state.supportLocalCodes = std::move(codes);
    state.supporters = std::move(supporters);
}

const std::vector<std::string>& Localization::GetSupportLocalCodes() {
    return state.supportLocalCodes;
}

const std::string& Localization::GetSupporters() {
    return state.supporters;
}

void Localization::ChangeFontUI() {
    // Korean gives "Font/SpoqaHanSansBold_Dynamic".
    Text::SetFont(FormatText("Font/{0}_Dynamic", FontOf(state.systemLanguage)));
}
