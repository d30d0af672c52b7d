#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/FunctionRef.h"
#include "engine/scene/Node.h"

/// What a player sees at this moment. A target is a node's name, the end of its path, or part of a text, which may
/// be given in Korean whatever the language.
class Screen {
public:
    struct Widget {
        Handle<Node> node;
        /// The part of it that is in view.
        Rect rect;
        /// Without tags; empty unless it is a label.
        std::string text;
    };
    /// Where to press, or why there is no such place.
    struct Aim {
        std::optional<Vec2> point;
        std::string problem;
    };

    enum class Scope { Everything, WithoutField };

    explicit Screen(Scope scope = Scope::Everything);

    /// Back to front, the things on the field first.
    const std::vector<Widget>& Widgets() const { return widgets; }
    std::vector<std::string> Texts() const;
    bool Shows(std::string_view target) const;
    /// Of the best matches that nothing covers, a control comes before a mere label, and the front before the back.
    Aim AimAt(std::string_view target, bool mustBeUsable) const;
    /// A place on a control that would take a tap, chosen by `dice`; now and then none although there is one.
    std::optional<Vec2> AnyUsableControl(FunctionRef<uint64_t()> dice) const;

private:
    void AddField(const Node& parent);

    std::vector<Widget> widgets;
};
