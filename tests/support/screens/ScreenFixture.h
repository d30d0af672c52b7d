#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Button.h"
#include "support/battle/BattleFixture.h"
#include "support/core/Widgets.h"

/// The world scene with a server, in which a test opens the screens that it needs and works them by node name.
class ScreenFixture : public OnlineBattleFixture {
protected:
    /// Puts a template below "Prefabs/UI/" among the popups.
    static Handle<Node> Open(const std::string& name);

    /// The frontmost active node of that name, in the scene or within a node; throws when there is none.
    static Handle<Node> Find(std::string_view name, const Node* within = nullptr);
    /// Without hit testing; a control that cannot be used ignores it.
    static void Click(std::string_view name, const Node* within = nullptr) {
        Find(name, within)->Get<PointerArea>()->Click();
    }
    static bool IsUsable(std::string_view name) { return Find(name)->Get<PointerArea>()->IsInteractable(); }
    /// The first label on or below the node, without its tags.
    static std::string TextOf(std::string_view name, const Node* within = nullptr);

    static bool IsAsking() { return !MessageText().empty(); }
    static void Confirm() { AnswerMessage(true); }
};
