#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

class Button;
class Image;

/// A guild's mark wherever a guild is shown: its symbol inside a frame and stars that tell its level by their shape
/// and colour.
class GuildMark : public Component {
public:
    void Bind(Binder& bind) override;

    /// The kingdom's code is not shown; callers pass "".
    void UpdateUI(const std::string& kingdomCode, const std::string& markCode, int level);
    void SetTouchedAction(std::function<void()> touchedAction);

private:
    void Touched();

    Handle<Image> back;
    Handle<Image> frame;
    Handle<Image> mark;
    Handle<Image> star;
    Handle<Button> button;
    std::function<void()> touched;
};
