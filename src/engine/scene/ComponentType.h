#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Binder.h"

/// A registered component class, with the names that its `Bind` declares.
class ComponentType {
public:
    std::string name;
    ComponentFactory make;
    std::vector<std::string> fields;
    std::vector<std::string> handlers;
    std::vector<std::string> requiredHandlers;

    /// Null when no class of that name is registered.
    static const ComponentType* Find(std::string_view name);
};

/// A handler as templates and clips write it: "Name" or "Name(argument)".
struct HandlerCall {
    explicit HandlerCall(std::string_view text);

    std::string name;
    std::string argument;
};

/// Empty when the component has no handler of that name.
std::function<void(Component&, std::string_view argument)> FindHandler(Component& component, std::string_view name);
