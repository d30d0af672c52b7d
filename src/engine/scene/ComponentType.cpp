/*
 * Keeps the registry of component classes by name and finds their handlers. Both jobs run a
 * component's own `Bind` with a special binder: `Describer` notes the declared names,
 * `HandlerFinder` picks out one handler.
 */
#include "engine/scene/ComponentType.h"

#include <map>

namespace {

struct Registration {
    ComponentType type;
    bool isDescribed = false;
};

// A local static, so that it exists by the time the first registration runs, in whatever order the
// source files initialise their statics.
std::map<std::string, Registration, std::less<>>& Registry() {
    static std::map<std::string, Registration, std::less<>> registry;
    return registry;
}

class Describer final : public Binder {
public:
    explicit Describer(ComponentType& type) : type(type) {}

private:
    void OnField(std::string_view id, Count, FunctionRef<bool(Node&)>) override { type.fields.emplace_back(id); }
    void OnHandler(std::string_view name, bool isRequired, FunctionRef<Call()>) override {
        type.handlers.emplace_back(name);
        if (isRequired) type.requiredHandlers.emplace_back(name);
    }

    ComponentType& type;
};

class HandlerFinder final : public Binder {
public:
    explicit HandlerFinder(std::string_view wanted) : wanted(wanted) {}
    Call found;

private:
    void OnHandler(std::string_view name, bool, FunctionRef<Call()> makeCall) override {
        if (name == wanted) found = makeCall();
    }

    std::string_view wanted;
};

}  // namespace

bool RegisterComponent(std::string_view name, ComponentFactory make) {
    // A name already taken keeps its first class, and the result is false.
    return Registry().try_emplace(std::string(name), Registration{{std::string(name), make}}).second;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    const auto found = Registry().find(name);
    if (found == Registry().end()) return nullptr;
    auto& [type, isDescribed] = found->second;
    if (!std::exchange(isDescribed, true)) {
        Describer describer(type);
        // Described on the first lookup, using a temporary component that is on no node, so `Bind`
        // must not reach for its owner.
        type.make()->Bind(describer);
    }
    return &type;
}

HandlerCall::HandlerCall(std::string_view text) {
    const size_t bracket = text.ends_with(')') ? text.find('(') : std::string_view::npos;
    name = text.substr(0, bracket);
    // For "Open(3)" the bracket is at 4 and the size 7, which leaves one character, "3". Text that
    // does not end in a bracket is all name.
    if (bracket != std::string_view::npos) argument = text.substr(bracket + 1, text.size() - bracket - 2);
}

std::function<void(Component&, std::string_view)> FindHandler(Component& component, std::string_view name) {
    HandlerFinder finder(name);
    component.Bind(finder);
    return std::move(finder.found);
}

bool CallHandler(Node& start, std::string_view name, std::string_view argument) {
    for (Node* node = &start; node; node = node->PeekParent()) {
        for (const auto& component : node->Components()) {
            if (const auto call = FindHandler(*component, name)) {
                call(*component, argument);
                return true;
            }
        }
    }
    return false;
}
