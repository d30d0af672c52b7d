#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Handle.h"

class Animator;
class Box;
class Component;

/// What an animation lays over a node's own transform.
struct Pose {
    Vec2 offset;
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
    float orderShift = 0;
};

/// One object of the scene: a transform, components and ordered children. It is active when it and all its ancestors
/// are. "World" positions are world units on the field and canvas pixels under a `Canvas`.
class Node final : public SceneObject {
public:
    std::string name;
    std::string tag;

    ~Node() override;

    /// Deactivates and removes the node and all below it; handles to them turn null at once.
    void Destroy();
    void DestroyChildren();

    void SetActive(bool active);
    bool IsActiveSelf() const { return isActiveSelf; }
    bool IsActive() const { return isActive; }

    /// Null for a node at the top of the scene.
    Handle<Node> Parent() const;
    /// Makes this the last child, keeping its local transform; null is the top of the scene.
    void SetParent(const Handle<Node>& parent);
    /// A copy of the list, which may be walked while children come and go.
    std::vector<Handle<Node>> Children() const;
    int ChildCount() const { return static_cast<int>(children.size()); }
    /// The list itself, for walks that run no game code.
    std::span<const std::unique_ptr<Node>> ChildList() const { return children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    /// The first descendant of that name, depth first, inactive ones included.
    Handle<Node> Find(std::string_view descendant) const;
    /// The names from the top of the scene down to this node, joined by "/".
    std::string Path() const;
    /// True for the node itself too.
    bool IsWithin(const Node& ancestor) const;

    Vec2 LocalPosition() const { return position; }
    void SetLocalPosition(Vec2 value) { position = value; }
    /// Degrees anticlockwise.
    float LocalRotation() const { return rotation; }
    void SetLocalRotation(float degrees) { rotation = degrees; }
    Vec2 LocalScale() const { return scale; }
    void SetLocalScale(Vec2 value) { scale = value; }
    Vec2 Position() const;
    void SetPosition(Vec2 world);
    /// The product of the local scales from the top down, signs included and poses left out.
    Vec2 WorldScale() const;
    const Pose& CurrentPose() const;
    /// From this node's space to its parent's, with the pose.
    Matrix LocalMatrix() const;
    Matrix WorldMatrix() const;

    template <class T>
    Handle<T> Add() {
        return static_cast<T*>(&Attach(std::make_unique<T>()));
    }
    /// The first component of that class or interface, or null. Do not keep the pointer.
    template <class T>
    T* Peek() const {
        for (const auto& component : components) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <class T>
    Handle<T> Get() const {
        return Peek<T>();
    }
    /// Looks on this node and then below it, inactive nodes included.
    template <class T>
    Handle<T> GetInChildren() const {
        if (T* found = Peek<T>()) return found;
        for (const auto& child : children) {
            if (Handle<T> found = child->template GetInChildren<T>()) return found;
        }
        return nullptr;
    }
    template <class T>
    std::vector<Handle<T>> GetAllInChildren() const {
        std::vector<Handle<T>> all;
        Collect(all);
        return all;
    }
    /// Looks on this node and then above it.
    template <class T>
    Handle<T> GetInParents() const {
        for (const Node* node = this; node; node = node->parent) {
            if (T* found = node->Peek<T>()) return found;
        }
        return nullptr;
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    /// The node's UI rectangle; null on the field.
    Box* PeekBox() const { return box; }
    /// The parent without the cost of a handle, for the engine's own walks.
    Node* PeekParent() const;

private:
    friend class Animator;
    friend class Box;
    friend class Scene;
    friend class TemplateBuilder;

    Node() = default;
    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<Node> Detach();
    void Adopt(std::unique_ptr<Node> child);
    void RefreshActive();
    void SpreadActive(std::vector<Handle<Component>>& changed);
    void NoteArrangementChanged();
    void RunDestroyedHooks();
    void MarkTreeGone();
    template <class T>
    void Collect(std::vector<Handle<T>>& all) const {
        if (T* found = Peek<T>()) all.push_back(found);
        for (const auto& child : children) child->Collect(all);
    }

    Node* parent = nullptr;
    std::vector<std::unique_ptr<Node>> children;
    std::vector<std::unique_ptr<Component>> components;
    Box* box = nullptr;
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    Pose pose;
    Handle<Animator> poser;
    bool isActiveSelf = true;
    bool isActive = false;
    bool isDying = false;
    bool isKept = false;
};
