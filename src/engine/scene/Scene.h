#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

/// A scene that is being loaded while the old one still runs.
struct SceneLoad {
    /// Where `progress` stops until the activation is allowed.
    static constexpr float kHeldProgress = 0.9f;

    std::string name;
    float progress = 0;
    bool allowActivation = false;
    bool isDone = false;
};

/// The tree of all nodes: it makes them, owns them and runs their components.
class Scene {
public:
    /// Raised with the scene's name once it has replaced the old one.
    Event<const std::string&> Loaded;

    Scene();
    ~Scene();
    /// The scene of the running engine.
    static Scene& Get();

    Handle<Node> CreateNode(std::string name, const Handle<Node>& parent = nullptr);
    /// Makes a copy of a template as the last child of `parent`, and activates it unless the template or `active` says
    /// otherwise. Throws `ResourceError`.
    Handle<Node> Instantiate(std::string_view path, const Handle<Node>& parent = nullptr, bool active = true);
    static bool HasTemplate(std::string_view path);

    /// Replaces everything but the kept nodes by the template "Scenes/" + name when this frame ends.
    void Load(std::string name);
    /// The same, but the replacement waits for `allowActivation`.
    std::shared_ptr<SceneLoad> LoadHeld(std::string name);
    /// Moves the node to the top of the scene and lets it survive loads.
    void Keep(Node& node);
    /// Empty before the first load.
    const std::string& Name() const { return name; }

    /// The invisible parent of the nodes at the top of the scene.
    const Node& Root() const { return *root; }
    /// The components of a class, in the order of the tree; those on inactive nodes only when asked for.
    template <class T>
    std::vector<Handle<T>> FindAll(bool includeInactive = false) const {
        auto all = root->GetAllInChildren<T>();
        if (!includeInactive) std::erase_if(all, [](const Handle<T>& each) { return !each->node().IsActive(); });
        return all;
    }
    int NodeCount() const;

private:
    friend class Component;
    friend class Engine;
    friend class Node;

    void Enlist(Component& component);
    void RunFirstFrames();
    void RunPhase(Component::Phase phase);
    void RunFixedUpdates() { RunPhase(Component::kFixedUpdate); }
    void RunUpdates() { RunPhase(Component::kUpdate); }
    void RunLateUpdates() { RunPhase(Component::kLateUpdate); }
    void EndFrame();
    void AdvanceLoad();
    void DestroyAll(bool includeKept);

    std::unique_ptr<Node> root;
    std::string name;
    std::shared_ptr<SceneLoad> load;
    std::vector<std::unique_ptr<Node>> destroyed;
    std::vector<Handle<Component>> starting;
    std::vector<Handle<Component>> running[Component::kPhaseCount];
};

[[noreturn]] void ThrowMissingComponent(std::string_view path, const std::type_info& type);

/// Makes a copy of a template and gives its root's component of class T.
template <class T>
Handle<T> Instantiate(std::string_view path, const Handle<Node>& parent = nullptr, bool active = true) {
    const Handle<Node> node = Scene::Get().Instantiate(path, parent, active);
    if (Handle<T> component = node->Get<T>()) return component;
    node->Destroy();
    ThrowMissingComponent(path, typeid(T));
}
