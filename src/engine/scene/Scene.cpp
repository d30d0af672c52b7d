/*
 * Runs nodes and components from creation to release. Enlist puts a component on the starting list
 * and on the list of each phase it is not idle in. RunPhase first empties the starting list, then
 * calls the phase's hook on the components that are active and started, and last drops those that
 * no longer belong. EndFrame advances a pending load and then frees what Node::Destroy left in
 * `destroyed`.
 */
#include "engine/scene/Scene.h"

#include <boost/core/demangle.hpp>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"

namespace {

int CountDescendants(const Node& node) {
    int count = node.ChildCount();
    for (const auto& child : node.ChildList()) count += CountDescendants(*child);
    return count;
}

}  // namespace

Scene::Scene() : root(new Node) {
    // Set by hand, since SpreadActive finds a node without a parent inactive, and all nodes below
    // take their activity from this one.
    root->isActive = true;
}

Scene::~Scene() = default;

Handle<Node> Scene::CreateNode(std::string nodeName, const Handle<Node>& parent) {
    const Handle node = new Node;
    (parent ? *parent : *root).Adopt(std::unique_ptr<Node>(node.Get()));
    node->name = std::move(nodeName);
    node->RefreshActive();
    return node;
}

Handle<Node> Scene::Instantiate(std::string_view path, const Handle<Node>& parent, bool active) {
    std::unique_ptr<Node> copy = TemplateBuilder().Build(LoadTemplate(path));
    const Handle node = copy.get();
    // Before the first RefreshActive, so that an unwanted copy never becomes active; a template
    // that is off stays off.
    node->isActiveSelf &= active;
    (parent ? *parent : *root).Adopt(std::move(copy));
    node->RefreshActive();
    return node;
}

bool Scene::HasTemplate(std::string_view path) {
    return TemplateExists(path);
}

void Scene::Load(std::string sceneName) {
    LoadHeld(std::move(sceneName));
    // AdvanceLoad returns on the call that first lifts the progress to this value. Starting there,
    // a plain load is carried out at the next EndFrame.
    load->progress = SceneLoad::kHeldProgress;
    load->allowActivation = true;
}

std::shared_ptr<SceneLoad> Scene::LoadHeld(std::string sceneName) {
    return load = std::make_shared<SceneLoad>(SceneLoad{std::move(sceneName)});
}

void Scene::Keep(Node& node) {
    // A node already at the top is left alone, as SetParent would move it behind its siblings.
    if (node.PeekParent()) node.SetParent(nullptr);
    node.isKept = true;
}

int Scene::NodeCount() const {
    return CountDescendants(*root);
}

void Scene::Enlist(Component& component) {
    if (!component.hasStarted) starting.push_back(&component);
    for (int phase = 0; phase < Component::kPhaseCount; ++phase) {
        // The flag keeps a component that is switched off and on again from being listed twice.
        if (component.isIdleIn[phase] || std::exchange(component.isListedIn[phase], true)) continue;
        running[phase].push_back(&component);
    }
}

void Scene::RunFirstFrames() {
    // Repeated, because a first hook may enlist more components, which land in the emptied list.
    while (!starting.empty()) {
        for (const auto& component : std::exchange(starting, {})) {
            if (!component || !component->isActive || std::exchange(component->hasStarted, true)) continue;
            Log::Contain([&] { component->OnFirstFrame(); });
        }
    }
}

void Scene::RunPhase(Component::Phase phase) {
    static constexpr void (Component::*kHooks[])() = {&Component::FixedUpdate, &Component::Update,
                                                      &Component::LateUpdate};

    RunFirstFrames();
    auto& listed = running[phase];
    // By index, because a hook may activate other components; those wait for the next round.
    for (size_t index = 0, count = listed.size(); index < count; ++index) {
        Component* component = listed[index].Get();
        // A listed component may have been inactive during RunFirstFrames and activated by an
        // earlier hook of this round; it waits until it has started.
        if (!component || !component->isActive || !component->hasStarted) continue;
        try {
            (component->*kHooks[phase])();
        } catch (...) {
            Log::CurrentException();
        }
    }
    // Only after the walk, so that its indices hold. Clearing the flag lets Enlist list the
    // component again.
    std::erase_if(listed, [phase](const Handle<Component>& component) {
        if (!component) return true;
        component->isListedIn[phase] = component->isActive && !component->isIdleIn[phase];
        return !component->isListedIn[phase];
    });
}

void Scene::EndFrame() {
    // A failed load is dropped, not tried again each frame.
    if (load && !Log::Contain([this] { AdvanceLoad(); })) load.reset();
    destroyed.clear();
}

void Scene::AdvanceLoad() {
    const std::string path = "Scenes/" + load->name;
    // Reading the template first leaves the old scene standing when it is faulty.
    LoadTemplate(path);
    if (std::exchange(load->progress, SceneLoad::kHeldProgress) < SceneLoad::kHeldProgress) return;
    if (!load->allowActivation) return;

    // Emptied before any hook runs, so that a hook may ask for the next load.
    const auto finished = std::exchange(load, nullptr);
    finished->progress = 1;
    finished->isDone = true;
    DestroyAll(false);
    name = finished->name;
    Instantiate(path);
    Loaded(name);
}

void Scene::DestroyAll(bool includeKept) {
    const auto doomed = [&] {
        auto nodes = root->Children();
        std::erase_if(nodes, [&](const Handle<Node>& node) { return node->isKept && !includeKept; });
        return nodes;
    };
    // Newest first, since the older nodes are the managers that the newer ones use; hooks may make yet more.
    for (auto nodes = doomed(); !nodes.empty(); nodes = doomed()) {
        std::ranges::reverse(nodes);
        // Kept nodes go last: A, K, B with K kept becomes B, A, K.
        std::ranges::stable_partition(nodes, [](const Handle<Node>& node) { return !node->isKept; });
        for (const auto& node : nodes) {
            if (node) node->Destroy();
        }
    }
}

void ThrowMissingComponent(std::string_view path, const std::type_info& type) {
    throw ResourceError(std::string(path) + ".xml", 0, "its root has no " + boost::core::demangle(type.name()));
}
