#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/framework/Singleton.h"
#include "core/framework/TextFormat.h"
#include "core/ui/SystemLanguage.h"

/// The player's language and the table of its texts, whose keys are the Korean texts of the code. Until the
/// application makes the instance, and after it is gone, the language is Korean and the table empty.
class Localization : public Singleton<Localization> {
public:
    struct Entry {
        std::string code;
        std::string text;
    };

    /// The translation, else the code itself. Braces in it mean nothing.
    static std::string Format(std::string_view code) { return Get(code); }
    /// The same with its placeholders filled as by `FormatText`; a malformed one gives the code, unfilled.
    template <class... Args>
    static std::string Format(std::string_view code, const Args&... arguments) {
        return Fill(code, {FormatArgument(arguments)...});
    }
    static std::string Get(std::string_view code, std::optional<std::string_view> defaultString = std::nullopt);

    static SystemLanguage systemLanguage();
    static const std::string& localCode();
    /// Whether the server's table has been installed.
    static bool isInit();
    /// Chooses and stores the language; the table follows at the next login.
    static void InitLanguage(std::string localCode);

    static void SetLocalizations(const std::vector<Entry>& localizationList);
    static void SetSupportInfo(std::vector<std::string> codes, std::string supporters);
    static const std::vector<std::string>& GetSupportLocalCodes();
    static const std::string& GetSupporters();

    static std::string GetCodeFromSystemLanguage(SystemLanguage language);
    static SystemLanguage GetSystemLanguageFromCode(std::string_view code);
    /// Gives every label, shown or yet to be made, the font of the language.
    static void ChangeFontUI();

protected:
    void OnCreated() override;
    void OnDestroyed() override;

private:
    static std::string Fill(std::string_view code, std::initializer_list<FormatArgument> arguments);
};
