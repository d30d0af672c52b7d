/*
 * Keeps the tree of nodes and their activity. Ownership runs downward through `children`, while
 * `parent` is a plain back pointer that Adopt sets and Detach clears. Whether a node is active is
 * cached in it and worked out from its parent's flag, so RefreshActive has to follow a change of
 * parent, of `isActiveSelf` or of `isDying`. Destroying goes in steps: deactivate, run the hooks,
 * mark the subtree gone, then hand it to the scene, which frees it later.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Box.h"

Node::~Node() = default;

void Node::Destroy() {
    // The exchange makes a second call, say from one of the hooks below, return at once.
    if (!IsAlive() || std::exchange(isDying, true)) return;
    RefreshActive();
    RunDestroyedHooks();
    // A hook may have destroyed an ancestor, which took this node with it.
    if (!IsAlive()) return;
    MarkTreeGone();
    // The memory outlives this call, so that hooks still on the stack can return into it;
    // Scene::EndFrame frees it.
    Scene::Get().destroyed.push_back(Detach());
}

void Node::DestroyChildren() {
    for (const auto& child : Children()) {
        if (child) child->Destroy();
    }
}

void Node::RunDestroyedHooks() {
    for (const auto& child : Children()) {
        if (child) child->RunDestroyedHooks();
    }
    // By index, with the size read anew, because a hook may attach a component and so move the
    // vector's storage.
    for (size_t index = 0; index < components.size(); ++index) {
        Component& component = *components[index];
        // When a hook destroys the tree, the components after it have not had their turn to be deactivated.
        component.RefreshActive();
        component.lifelongSubscriptions.clear();
        // Cleared before the call, so that OnDestroyed runs once even when a hook destroys a node
        // below one that is already being destroyed.
        if (std::exchange(component.isCreated, false)) Log::Contain([&] { component.OnDestroyed(); });
    }
}

void Node::MarkTreeGone() {
    MarkGone();
    for (const auto& component : components) component->MarkGone();
    for (const auto& child : children) child->MarkTreeGone();
}

void Node::SetActive(bool active) {
    if (isActiveSelf == active || !IsAlive()) return;
    isActiveSelf = active;
    RefreshActive();
}

void Node::RefreshActive() {
    // All flags are settled before any hook runs, so that a hook sees the whole tree in its new state.
    std::vector<Handle<Component>> changed;
    SpreadActive(changed);
    if (!changed.empty()) NoteArrangementChanged();
    for (const auto& component : changed) {
        if (component) component->RefreshActive();
    }
}

void Node::SpreadActive(std::vector<Handle<Component>>& changed) {
    const bool wanted = isActiveSelf && !isDying && parent && parent->isActive;
    // An unchanged flag ends the walk. If a child is switched off itself, switching its parent off
    // stops there and does not list the child's components again.
    if (std::exchange(isActive, wanted) == wanted) return;
    // Children come before the node's own components, so the hooks run from the bottom up.
    for (const auto& child : children) child->SpreadActive(changed);
    for (const auto& component : components) changed.push_back(component.get());
}

void Node::NoteArrangementChanged() {
    if (box) box->Reflow();
}

Component& Node::Attach(std::unique_ptr<Component> added) {
    Component& component = *components.emplace_back(std::move(added));
    component.owner = this;
    component.OnAttached();
    component.RefreshActive();
    return component;
}

Node* Node::PeekParent() const {
    // A node right under the scene's root gets null, which keeps the root hidden from callers.
    return parent && parent->parent ? parent : nullptr;
}

Handle<Node> Node::Parent() const {
    return PeekParent();
}

std::unique_ptr<Node> Node::Detach() {
    NoteArrangementChanged();
    const auto place = parent->children.begin() + SiblingIndex();
    // Moved out before the erase, which would otherwise delete the node.
    std::unique_ptr<Node> self = std::move(*place);
    parent->children.erase(place);
    parent = nullptr;
    return self;
}

void Node::Adopt(std::unique_ptr<Node> child) {
    child->parent = this;
    children.push_back(std::move(child));
}

void Node::SetParent(const Handle<Node>& newParent) {
    if (!IsAlive()) return;
    Node& target = newParent ? *newParent : *Scene::Get().root;
    // Checked before Detach, so that a throw leaves the tree as it was.
    if (target.IsWithin(*this)) throw std::logic_error("Cannot put " + Path() + " inside itself");
    // Under its present parent, the node just moves to the end of the list.
    target.Adopt(Detach());
    NoteArrangementChanged();
    RefreshActive();
}

std::vector<Handle<Node>> Node::Children() const {
    std::vector<Handle<Node>> copy;
    copy.reserve(children.size());
    for (const auto& child : children) copy.push_back(child.get());
    return copy;
}

int Node::SiblingIndex() const {
    if (!parent) return 0;
    return static_cast<int>(std::ranges::find(parent->children, this, &std::unique_ptr<Node>::get) -
                            parent->children.begin());
}

void Node::SetSiblingIndex(int index) {
    if (!IsAlive()) return;
    auto& siblings = parent->children;
    const auto from = siblings.begin() + SiblingIndex();
    // With four siblings, the largest int from SetAsLastSibling becomes 3.
    const auto to = siblings.begin() + std::clamp(index, 0, parent->ChildCount() - 1);
    if (from == to) return;
    if (from < to) {
        // Of A B C D, moving A to 2 turns the first three round and gives B C A D; moving D to 1
        // takes the other branch and gives A D B C.
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    NoteArrangementChanged();
}

void Node::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

Handle<Node> Node::Find(std::string_view descendant) const {
    // A match deep below an earlier child wins over a direct child that comes later.
    for (const auto& child : children) {
        if (child->name == descendant) return child.get();
        if (Handle<Node> found = child->Find(descendant)) return found;
    }
    return nullptr;
}

std::string Node::Path() const {
    return PeekParent() ? parent->Path() + "/" + name : name;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

Vec2 Node::Position() const {
    // The node's own pose is left out, but those of its ancestors count through WorldMatrix.
    return PeekParent() ? parent->WorldMatrix() * position : position;
}

void Node::SetPosition(Vec2 world) {
    position = PeekParent() ? parent->WorldMatrix().Inverse() * world : world;
}

Vec2 Node::WorldScale() const {
    return parent ? parent->WorldScale() * scale : scale;
}

const Pose& Node::CurrentPose() const {
    if (poser) poser->RefreshPoses();
    return pose;
}

Matrix Node::LocalMatrix() const {
    if (!poser) return Matrix::From(position, rotation, scale);
    // The pose works inside a mirrored node, so that a figure's moves turn round with it.
    const Pose& now = CurrentPose();
    const Vec2 mirror{std::copysign(1.f, scale.x), std::copysign(1.f, scale.y)};
    // With a scale of (-1, 1), an offset of (3, 0) becomes (-3, 0) and a turn of 10 becomes -10;
    // mirrored on both axes, the turn keeps its sign.
    return Matrix::From(position + now.offset * mirror, rotation + now.rotation * mirror.x * mirror.y,
                        scale * now.scale);
}

Matrix Node::WorldMatrix() const {
    return PeekParent() ? parent->WorldMatrix() * LocalMatrix() : LocalMatrix();
}
