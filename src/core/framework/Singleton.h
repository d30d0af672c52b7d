#pragma once

#include "core/framework/SingletonLookup.h"
#include "engine/Engine.h"

/// Base of the managers that live for the whole run. Like all game code, it is for the main thread only.
template <class T>
class Singleton : public Component {
public:
    /// Found in the scene or made on first use. Null once it has been destroyed, which means that the game is quitting.
    static Handle<T> Instance() { return instance ? instance : PrepareInstance(); }
    /// Never makes one.
    static bool IsInstanced() { return bool(instance); }

    static Handle<T> PrepareInstance() {
        if (instance) return instance;
        const auto lookup = SingletonLookup::For<T>("Singleton");
        if (applicationIsQuitting()) {
            lookup.WarnOfShutdown();
            return nullptr;
        }
        generation = Engine::Generation();
        instance = static_cast<T*>(lookup.FindActive());
        if (!instance) {
            instance = lookup.MakeNode().template Add<T>();
            instance->SetVisible(true);
        }
        return instance;
    }

private:
    static bool applicationIsQuitting() { return generation == Engine::Generation(); }

    static inline Handle<T> instance;
    /// Of the engine in which `instance` was last set; a new engine starts afresh.
    static inline int generation = -1;
};
