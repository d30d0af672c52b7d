#pragma once

#include <functional>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Node.h"
#include "engine/time/Task.h"

class Binder;

/// Behaviour attached to a node. It is active while it is enabled and its node is active.
class Component : public SceneObject {
public:
    Node& node() const { return *owner; }
    /// The UI rectangle of the node; throws when it has none.
    Box& box() const;

    /// Short for `node().SetActive`.
    void SetVisible(bool visible) { owner->SetActive(visible); }
    /// Short for `node().IsActiveSelf`.
    bool IsVisible() const { return owner->IsActiveSelf(); }
    void SetEnabled(bool enabled);
    bool IsEnabled() const { return isEnabled; }
    bool IsActive() const { return isActive; }

    /// Names the fields, values and handlers that a template connects. It must do nothing else: it is also called to
    /// look a handler up.
    virtual void Bind(Binder&) {}

    /// Runs the task up to its first wait. It ends when this component is deactivated; an inactive one starts nothing.
    TaskHandle StartTask(Task task);
    /// Runs the action after that much game time, unless this component is deactivated first.
    TaskHandle After(float seconds, std::function<void()> action);
    void StopAllTasks();

    /// Calls a method or lambda on every raise until this component is deactivated; call it in `OnActivated`.
    /// The listener may leave out all of the event's arguments.
    template <class... Args, class Listener>
    void Listen(Event<Args...>& event, Listener listener) {
        activeSubscriptions.push_back(event.Subscribe(Adapt<Args...>(std::move(listener))));
    }
    /// The same until this component is destroyed; call it in `OnCreated`.
    template <class... Args, class Listener>
    void ListenAlways(Event<Args...>& event, Listener listener) {
        lifelongSubscriptions.push_back(event.Subscribe(Adapt<Args...>(std::move(listener))));
    }

    /// Wraps a reply or dialog callback so that it does nothing once this component is destroyed.
    template <class Callback>
    auto WhileAlive(Callback callback) {
        return [self = Handle<Component>(this), callback = std::move(callback)](auto&&... args) {
            if (self) callback(std::forward<decltype(args)>(args)...);
        };
    }

protected:
    /// Once, when the node first becomes active (even if this component is disabled), after the template is bound.
    /// Components are created and activated one by one, the children's before their parent's.
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    /// Once, before the first update.
    virtual void OnFirstFrame() {}
    /// Tasks and `Listen` subscriptions have already ended.
    virtual void OnDeactivated() {}
    /// Only for a component that was created. Handles into the destroyed tree still work during the call.
    virtual void OnDestroyed() {}
    /// A trigger collider on this node has begun to overlap a collider on `other`, or the other way round.
    virtual void OnTriggerEnter(Node& /*other*/) {}

private:
    friend class Node;
    friend class Physics;
    friend class Scene;

    enum Phase { kFixedUpdate, kUpdate, kLateUpdate, kPhaseCount };

    // A component that does not override one of these is dropped from that phase after the first call.
    virtual void FixedUpdate() { isIdleIn[kFixedUpdate] = true; }
    virtual void Update() { isIdleIn[kUpdate] = true; }
    virtual void LateUpdate() { isIdleIn[kLateUpdate] = true; }
    /// Runs when the component is put on its node, before anything is bound.
    virtual void OnAttached() {}

    void RefreshActive();
    Task RunAfter(float seconds, std::function<void()> action);

    template <class... Args, class Listener>
    std::function<void(Args...)> Adapt(Listener listener) {
        if constexpr (std::is_member_function_pointer_v<Listener>) {
            return Adapt<Args...>(std::bind_front(listener, SelfFor(listener)));
        } else if constexpr (std::is_invocable_v<Listener&, Args...>) {
            return listener;
        } else {
            return [listener](Args...) mutable { listener(); };
        }
    }
    template <class Class, class Member>
    Class* SelfFor(Member Class::*) {
        return static_cast<Class*>(this);
    }

    bool ShouldBeActive() const { return isEnabled && owner->IsActive(); }

    Node* owner = nullptr;
    std::vector<TaskHandle> tasks;
    std::vector<Subscription> activeSubscriptions;
    std::vector<Subscription> lifelongSubscriptions;
    bool isEnabled = true;
    bool isActive = false;
    bool isCreated = false;
    bool hasStarted = false;
    bool isIdleIn[kPhaseCount] = {};
    bool isListedIn[kPhaseCount] = {};
};
