#pragma once

#include "core/framework/SingletonLookup.h"
#include "engine/Engine.h"
#include "engine/scene/Scene.h"

/// Base of the objects that live for the whole run and are made from the template "Prefabs/" + their class's name.
/// A new one is inactive until it shows itself.
template <class T>
class PrefabSingleton : public Component {
public:
    /// Found in the scene or made on first use. Null once it has been destroyed, which means that the game is quitting.
    static Handle<T> Instance() { return instance ? instance : PrepareInstance(); }

    static Handle<T> PrepareInstance() {
        if (instance) return instance;
        const auto lookup = SingletonLookup::For<T>("PrefabSingleton");
        if (applicationIsQuitting()) {
            lookup.WarnOfShutdown();
            return nullptr;
        }
        instance = static_cast<T*>(lookup.FindActive());
        if (!instance) {
            instance = static_cast<T*>(lookup.MakeFromTemplate("Prefabs/"));
            if (instance) Scene::Get().Keep(instance->node());
        }
        if (instance) generation = Engine::Generation();
        return instance;
    }

private:
    static bool applicationIsQuitting() { return generation == Engine::Generation(); }

    static inline Handle<T> instance;
    /// Of the engine in which `instance` was last set; a new engine starts afresh.
    static inline int generation = -1;
};
