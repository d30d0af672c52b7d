#pragma once

#include "core/framework/SceneSingleton.h"

/// Marks the canvas of the main screen.
class UICanvas : public SceneSingleton<UICanvas> {};
