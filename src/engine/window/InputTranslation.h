#pragma once

#include <optional>

#include "engine/ui/Input.h"

union SDL_Event;

/// What a mouse or keyboard event means to the game, if anything.
std::optional<InputEvent> TranslateInput(const SDL_Event& event, const Matrix& toCanvas);
