#pragma once

#include <string>

/// Translates the fixed labels of templates, each once, when it is made.
class LocalText {
public:
    /// From now on every `text` attribute goes through `Localize`.
    static void Install();
    static void Uninstall();
    static std::string Localize(const std::string& key);
};
