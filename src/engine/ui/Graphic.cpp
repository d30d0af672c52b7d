/*
 * Adds a node's missing box first, since the graphic then records itself in it.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Binder.h"

void UiComponent::OnAttached() {
    if (!node().PeekBox()) node().Add<Box>();
}

void Graphic::OnAttached() {
    UiComponent::OnAttached();
    box().graphic = this;
}

void Graphic::Bind(Binder& bind) {
    bind.Value("color", color);
}
