/*
 * Registers the component, which adds nothing to its base.
 */
#include "core/ui/UICanvas.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(UICanvas);
