/*
 * Makes the copy on the first `Init`, after clearing the node's children, and hands that same copy
 * to later calls.
 */
#include "core/ui/NestedInstance.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Scene.h"

REGISTER_COMPONENT(NestedInstance);

void NestedInstance::Bind(Binder& bind) {
    bind.Value("prefab", prefab);
}

Handle<Node> NestedInstance::Init() {
    if (instance) return instance;
    node().DestroyChildren();
    instance = Scene::Get().Instantiate(prefab, &node());
    instance->SetLocalPosition({});
    return instance;
}
