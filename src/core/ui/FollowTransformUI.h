#pragma once

#include "engine/ui/Graphic.h"

/// A widget that stays over a node of the field.
class FollowTransformUI : public UiComponent {
public:
    Handle<Node> targetTransform;

protected:
    /// Moves the box's pivot onto the target.
    void LateUpdate() override;
};
