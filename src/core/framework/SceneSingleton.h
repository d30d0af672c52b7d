#pragma once

#include "core/framework/SingletonLookup.h"

/// Base of the objects that a scene's template places once, active or not. They are looked up, never made.
/// `Base` is the component class that the object stands on, for a screen that has a base of its own.
template <class T, class Base = Component>
class SceneSingleton : public Base {
public:
    /// Null, with an error in the log, when the scene has none.
    static Handle<T> Instance() { return instance ? instance : PrepareInsance(); }
    /// Whether there is one at all; it neither searches nor logs.
    static bool IsInstanced() { return instance || newest; }

    static Handle<T> PrepareInsance() {
        if (!instance) instance = static_cast<T*>(SingletonLookup::For<T>("SceneSingleton").FindInScene());
        return instance;
    }

protected:
    SceneSingleton() { newest = this; }

private:
    static inline Handle<T> instance;
    static inline Handle<Component> newest;
};
