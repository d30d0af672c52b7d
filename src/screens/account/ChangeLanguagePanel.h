#pragma once

#include <string_view>
#include <vector>

#include "core/framework/IPressedBackKey.h"
#include "engine/scene/Component.h"

class Button;
class Text;

/// Offers the languages of the server, each under its own name, and quits the game after a change so that the next
/// start logs in with the new language's texts.
class ChangeLanguagePanel : public Component, public IPressedBackKey {
public:
    static Handle<ChangeLanguagePanel> Show();
    /// The language's name in that language; the code itself for one that is not known.
    static std::string_view NativeName(std::string_view code);

    void Bind(Binder& bind) override;
    bool OnPressedBackKey() override;
    void TouchedCancelButton() { Hide(); }
    void Hide() { node().Destroy(); }

private:
    void Offer(Button& button, const std::string& code);
    static void AskToChange(const std::string& code);

    Handle<Text> title;
    std::vector<Handle<Button>> buttons;
};
