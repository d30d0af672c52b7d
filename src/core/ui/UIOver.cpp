/*
 * Registers the component and binds its two layers by name.
 */
#include "core/ui/UIOver.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(UIOver);

void UIOver::Bind(Binder& bind) {
    bind.Field("popupContainer", popupContainer);
    bind.Field("defaultTop", defaultTop);
}
