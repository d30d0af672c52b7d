#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>
#include <utility>

/// What handles share with their target; it outlives the target for as long as any of them does.
struct Lifeline {
    int references = 1;
    bool isAlive = true;
};

/// Base of what a `Handle` can refer to: nodes and components.
class SceneObject {
public:
    SceneObject() = default;
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    virtual ~SceneObject();

    /// False from the moment of destruction, although the memory stays until the frame ends.
    bool IsAlive() const { return lifeline->isAlive; }

private:
    template <class T>
    friend class Handle;
    friend class Node;

    void MarkGone() { lifeline->isAlive = false; }

    Lifeline* lifeline = new Lifeline;
};

void ReleaseLifeline(Lifeline* lifeline);
[[noreturn]] void ThrowNullHandle(const std::type_info& handleType);

/// A reference to a node or component that turns null when its target is destroyed. Using a null one throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    template <std::derived_from<T> U>
    Handle(U* target) : Handle(target, target ? static_cast<const SceneObject*>(target)->lifeline : nullptr) {}
    template <class U>
    requires(!std::same_as<U, T> && std::derived_from<U, T>) Handle(const Handle<U>& other) : Handle(other.Get()) {}
    Handle(const Handle& other) : Handle(other.target, other.lifeline) {}
    Handle(Handle&& other) noexcept
        : target(std::exchange(other.target, nullptr)), lifeline(std::exchange(other.lifeline, nullptr)) {}
    Handle& operator=(Handle other) noexcept {
        std::swap(target, other.target);
        std::swap(lifeline, other.lifeline);
        return *this;
    }
    ~Handle() {
        if (lifeline) ReleaseLifeline(lifeline);
    }

    /// The target, or null. Do not keep the pointer beyond the current call.
    T* Get() const { return lifeline && lifeline->isAlive ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!Get()) ThrowNullHandle(typeid(Handle));
        return *target;
    }

    /// The same target as a derived class, or null when it is not one.
    template <class U>
    Handle<U> As() const {
        return dynamic_cast<U*>(Get());
    }

    /// Handles to destroyed targets equal each other and null, so they make poor keys of a hashed or sorted map.
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    Handle(T* target, Lifeline* lifeline) : target(target), lifeline(lifeline) {
        if (lifeline) ++lifeline->references;
    }

    T* target = nullptr;
    Lifeline* lifeline = nullptr;
};

template <class T>
Handle(T*) -> Handle<T>;
