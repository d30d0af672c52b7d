#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/assets/ParseValue.h"
#include "engine/base/FunctionRef.h"
#include "engine/scene/Component.h"

/// What `Component::Bind` tells a template about the class.
class Binder {
public:
    /// The one node with `id="name"`, or its component of class T.
    template <class T>
    void Field(std::string_view id, Handle<T>& field) {
        OnField(id, Count::One, [&](Node& node) { return bool(field = Pick<T>(node)); });
    }
    template <class T>
    void OptionalField(std::string_view id, Handle<T>& field) {
        OnField(id, Count::AtMostOne, [&](Node& node) { return bool(field = Pick<T>(node)); });
    }
    /// Every node with that id, in the template's order; there must be one at least.
    template <class T>
    void Field(std::string_view id, std::vector<Handle<T>>& field) {
        OnField(id, Count::AtLeastOne, [&](Node& node) { return bool(field.emplace_back(Pick<T>(node))); });
    }

    /// An attribute of the component's own element; without it the value keeps its default. See `ParseValue`.
    template <class T>
    void Value(std::string_view name, T& value) {
        OnValue(name, [&](std::string_view text) { ParseValue(text, value); });
    }

    /// A method that the template must name, as in `onClick="TouchedOkButton"`. It may take one parameter: the
    /// argument written in brackets after its name, else what the signal carries (a toggle's state, a field's text).
    template <class Method>
    void Handler(std::string_view name, Method method) {
        OnHandler(name, true, [&] { return ToCall(method); });
    }
    template <class Method>
    void OptionalHandler(std::string_view name, Method method) {
        OnHandler(name, false, [&] { return ToCall(method); });
    }
    /// A method that animation clips may call.
    template <class Method>
    void ClipEvent(std::string_view name, Method method) {
        OptionalHandler(name, method);
    }

    /// Lets the attribute `name` connect this component's event to a handler.
    template <class... Args>
    void Signal(std::string_view name, Event<Args...>& event) {
        OnSignal(name, [&](Component& listener, std::function<void(std::string_view)> call) {
            listener.ListenAlways(event, [call](Args... args) { call(ToArgument(args...)); });
        });
    }

protected:
    enum class Count { One, AtMostOne, AtLeastOne };
    using Call = std::function<void(Component&, std::string_view argument)>;
    using Connect = FunctionRef<void(Component& listener, std::function<void(std::string_view)> call)>;

    ~Binder() = default;
    virtual void OnField(std::string_view /*id*/, Count, FunctionRef<bool(Node&)> /*assign*/) {}
    virtual void OnValue(std::string_view /*name*/, FunctionRef<void(std::string_view)> /*parse*/) {}
    virtual void OnHandler(std::string_view /*name*/, bool /*isRequired*/, FunctionRef<Call()> /*makeCall*/) {}
    virtual void OnSignal(std::string_view /*name*/, Connect) {}

private:
    template <class T>
    static Handle<T> Pick(Node& node) {
        if constexpr (std::is_same_v<T, Node>) {
            return &node;
        } else {
            return node.Get<T>();
        }
    }

    template <class Class, class Result>
    static Call ToCall(Result (Class::*method)()) {
        return [method](Component& self, std::string_view) { (static_cast<Class&>(self).*method)(); };
    }
    template <class Class, class Result>
    static Call ToCall(Result (Class::*method)() const) {
        return [method](Component& self, std::string_view) { (static_cast<Class&>(self).*method)(); };
    }
    template <class Class, class Result, class Parameter>
    static Call ToCall(Result (Class::*method)(Parameter)) {
        return [method](Component& self, std::string_view text) {
            std::remove_cvref_t<Parameter> argument{};
            if (!text.empty()) ParseValue(text, argument);
            (static_cast<Class&>(self).*method)(argument);
        };
    }

    static std::string_view ToArgument() { return {}; }
    static std::string_view ToArgument(bool value) { return value ? "true" : "false"; }
    static std::string_view ToArgument(const std::string& text) { return text; }
};

/// Calls the handler on the node or its nearest ancestor that has one of that name. False when none has.
bool CallHandler(Node& node, std::string_view name, std::string_view argument);

using ComponentFactory = std::unique_ptr<Component> (*)();
bool RegisterComponent(std::string_view name, ComponentFactory make);

/// Makes a class known to templates under its own name; write it once in the class's source file.
#define REGISTER_COMPONENT(Class)                             \
    [[maybe_unused]] static const bool kIsRegistered##Class = \
        RegisterComponent(#Class, []() -> std::unique_ptr<Component> { return std::make_unique<Class>(); })
