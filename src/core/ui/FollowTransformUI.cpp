/*
 * Moves the widget to its target's canvas position at every late update, and leaves it in place
 * without a target or main camera.
 */
#include "core/ui/FollowTransformUI.h"

#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(FollowTransformUI);

void FollowTransformUI::LateUpdate() {
    const Handle<Camera> worldCamera = Camera::Main();
    if (targetTransform && worldCamera)
        box().SetCanvasPosition(worldCamera->WorldToCanvas(targetTransform->Position()));
}
