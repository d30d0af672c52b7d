/*
 * Binds the three layers and thins out the middle one. Up to 30 children nothing happens; from 31
 * on, the overlays found there are all destroyed, not just the surplus.
 */
#include "core/ui/WorldCanvas.h"

#include "core/framework/PoolingSystem.h"
#include "core/ui/FollowTransformUI.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(WorldCanvas);

namespace {

constexpr int kMostOverlaysKept = 30;

}  // namespace

void WorldCanvas::Bind(Binder& bind) {
    bind.Field("backUI", backUI);
    bind.Field("middleUI", middleUI);
    bind.Field("frontUI", frontUI);
}

void WorldCanvas::ClearPooled() {
    if (middleUI->ChildCount() <= kMostOverlaysKept) return;
    for (const auto& overlay : middleUI->GetAllInChildren<FollowTransformUI>()) {
        if (overlay) PoolingSystem::DestroyAPS(overlay->node(), true);
    }
}
