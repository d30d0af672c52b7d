/*
 * Starts a timer at each activation, which ends by returning the node to its pool or destroying
 * it, as `isAPS` says.
 */
#include "core/ui/AutoDestroy.h"

#include "core/framework/PoolingSystem.h"
#include "engine/scene/Binder.h"

REGISTER_COMPONENT(AutoDestroy);

void AutoDestroy::Bind(Binder& bind) {
    bind.Value("delaySeconds", delaySeconds);
    bind.Value("isAPS", isAPS);
}

void AutoDestroy::OnActivated() {
    After(delaySeconds, [this] { isAPS ? PoolingSystem::DestroyAPS(node()) : node().Destroy(); });
}
