/*
 * Finds components of one class in the scene tree, or makes the node that will carry one, for the
 * singleton bases. The class is known here through the `matches` test and the demangled name,
 * which serves the logs, the node names and the template path. Both searches run through
 * `Collect`, which gathers matches depth first in child order. Nothing found or made is remembered
 * here; the base that asks stores the result.
 */
#include "core/framework/SingletonLookup.h"

#include <algorithm>

#include <fmt/format.h>
#include <boost/core/demangle.hpp>

#include "engine/scene/Scene.h"

SingletonLookup::SingletonLookup(std::string_view kind, const std::type_info& type, Matches matches)
    : kind(kind), fullName(boost::core::demangle(type.name())), matches(matches) {
    // Dots replace "::", so `game::Mail` reads `game.Mail` and `ShortName` can cut at the last
    // dot.
    for (size_t at; (at = fullName.find("::")) != std::string::npos;) fullName.replace(at, 2, ".");
}

Component* SingletonLookup::FindActive() const {
    std::vector<Component*> found;
    Collect(Scene::Get().Root(), false, found);
    if (found.empty()) return nullptr;
    // A duplicate is reported but does not fail the call: the first in tree order is still
    // returned.
    if (found.size() > 1) {
        // A popup is made by the screen that shows it, so reopening the scene is no advice for it.
        const bool isPopup = kind == "SingleInstanceUI";
        Log::Error(fmt::format("[{}] Something went really wrong{}", kind,
                               isPopup ? ""
                                       : "  - there should never be more than 1 singleton! "
                                         "Reopening the scene might fix it."));
    } else {
        Log::Info(fmt::format("[{}] Using instance already created: {}", kind, found.front()->node().name));
    }
    return found.front();
}

Component* SingletonLookup::FindInScene() const {
    if (Component* active = FindActive()) return active;
    std::vector<Component*> found;
    Collect(Scene::Get().Root(), true, found);
    // No active one exists at this point, so the last match in tree order is an inactive one.
    if (!found.empty()) return found.back();
    Log::Error(fmt::format("[{}] Cannot found Object : {}", kind, ShortName()));
    return nullptr;
}

Node& SingletonLookup::MakeNode() const {
    Node& node = *Scene::Get().CreateNode("(singleton) " + fullName);
    node.SetActive(false);
    Scene::Get().Keep(node);
    Log::Info(fmt::format("[{}] Made {} on '{}'", kind, fullName, node.name));
    return node;
}

Component* SingletonLookup::MakeFromTemplate(std::string_view folder) const {
    const std::string path = std::string(folder) + ShortName();
    if (Scene::HasTemplate(path)) {
        Node& copy = *Scene::Get().Instantiate(path, nullptr, false);
        copy.name = fmt::format("({}) {}", kind, fullName);
        // The component must sit on the root of the copy. One on a child node does not count, and
        // the copy is then destroyed and reported just as a missing template is.
        for (const auto& component : copy.Components()) {
            if (matches(*component)) return component.get();
        }
        copy.Destroy();
    }
    Log::Error(fmt::format("[{}] Cannot found Prefabs : {}", kind, ShortName()));
    return nullptr;
}

void SingletonLookup::WarnOfShutdown() const {
    Log::Warning(
        fmt::format("[{}] Instance '{}' already destroyed on application quit. Won't create again - returning null.",
                    kind, fullName));
}

void SingletonLookup::Collect(const Node& node, bool includeInactive, std::vector<Component*>& found) const {
    for (const auto& child : node.ChildList()) {
        // Skipping the node skips its whole subtree too, so an active child below an inactive
        // parent is not found.
        if (!includeInactive && !child->IsActive()) continue;
        for (const auto& component : child->Components()) {
            if (matches(*component)) found.push_back(component.get());
        }
        Collect(*child, includeInactive, found);
    }
}

std::string SingletonLookup::ShortName() const {
    // For a name without a dot `rfind` gives `npos`, and adding 1 wraps it to 0, which keeps the
    // whole name.
    return fullName.substr(fullName.rfind('.') + 1);
}
