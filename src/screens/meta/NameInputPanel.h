#pragma once

#include <string_view>

#include "protocol/Names.h"
#include "screens/meta/NameInput.h"

/// Asks for a name that other players will see (the nickname, a new guild's), and says while it is typed why it will
/// not do. It stays open after OK until the caller, whose server step may still refuse the name, hides it.
class NameInputPanel : public NameInput {
public:
    NameInputPanel() : NameInput({protocol::kWidestName, "", false}) {}

    static Handle<NameInputPanel> Create(std::string_view title, std::string_view placeholder);

    void Show(Accepted okAction);
    void Bind(Binder& bind) override;

private:
    Handle<Text> titleText;
};
