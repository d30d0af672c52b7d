/*
 * Builds nodes and components from a TemplateNode tree and connects them in two passes of
 * Component::Bind. On the way down, Build opens a scope for each component, hands out attribute
 * values, connects signals to handlers of components in open scopes, and notes each id in the
 * scope whose component has that field. Once the children are built, CloseScope runs the second
 * pass, which hands the noted nodes to the fields, and checks the required handlers. The scopes
 * are a stack, so the innermost closes first.
 */
#include "engine/assets/TemplateBuilder.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/ComponentType.h"

using Attribute = TemplateNode::Attribute;

/// Hands an element's attributes to its node and components, and remembers which were wanted.
class TemplateBuilder::AttributeBinder final : public Binder {
public:
    AttributeBinder(TemplateBuilder& builder, const std::vector<Attribute>& attributes)
        : builder(builder), attributes(attributes), isUsed(attributes.size()) {}

    void RequireAllUsed() const {
        for (size_t index = 0; index < attributes.size(); ++index) {
            const Attribute& attribute = attributes[index];
            if (isUsed[index] || attribute.isFromStyle) continue;
            attribute.origin.Fail(fmt::format("no component of this element has \"{}\"", attribute.name));
        }
    }

private:
    const Attribute* Use(std::string_view name) {
        const auto found = std::ranges::find(attributes, name, &Attribute::name);
        if (found == attributes.end()) return nullptr;
        // Marking does not take the attribute away: several components of one node may ask for the
        // same name, and each gets it.
        isUsed[found - attributes.begin()] = true;
        return &*found;
    }

    void OnValue(std::string_view name, FunctionRef<void(std::string_view)> parse) override {
        const Attribute* attribute = Use(name);
        // Without the attribute nothing is parsed, and the target keeps the value it has. The
        // catch can rely on the attribute, since only `parse` throws here; it adds the file and
        // line to the message.
        try {
            if (attribute) parse(attribute->value);
        } catch (const std::invalid_argument& error) {
            attribute->origin.Fail(fmt::format("{}: {}", name, error.what()));
        }
    }

    void OnSignal(std::string_view name, Connect connect) override {
        const Attribute* attribute = Use(name);
        // An empty value connects nothing, but Use has already counted it as wanted.
        if (!attribute || attribute->value.empty()) return;
        const HandlerCall written(attribute->value);
        Scope* scope = builder.FindScope(&ComponentType::handlers, written.name, attribute->origin.depth);
        if (!scope) attribute->origin.Fail(fmt::format("no enclosing component has the handler \"{}\"", written.name));
        // Remembered for CloseScope, which demands that every required handler is named somewhere.
        scope->namedHandlers.push_back(written.name);

        Component& listener = *scope->component;
        // An argument written in the template wins over what the signal carries. It is captured by
        // value because `written` is gone by the time the signal is raised.
        connect(listener, [&listener, call = FindHandler(listener, written.name), argument = written.argument](
                              std::string_view carried) { call(listener, argument.empty() ? carried : argument); });
    }

    TemplateBuilder& builder;
    const std::vector<Attribute>& attributes;
    std::vector<bool> isUsed;
};

/// Gives a component the nodes whose ids name its fields.
class TemplateBuilder::FieldBinder final : public Binder {
public:
    explicit FieldBinder(const Scope& scope) : scope(scope) {}

private:
    void OnField(std::string_view id, Count count, FunctionRef<bool(Node&)> assign) override {
        const std::string& owner = scope.use->type->name;
        int found = 0;
        for (const auto& [written, node] : scope.fields) {
            if (written->name != id) continue;
            // AtLeastOne allows any number from one up, AtMostOne none or one, and any other count
            // exactly one. The test here catches the second element, the one after the loop a
            // missing one.
            if (++found > 1 && count != Count::AtLeastOne) {
                written->origin.Fail(fmt::format("{}::{} is given twice", owner, id));
            }
            if (!assign(*node))
                written->origin.Fail(fmt::format("this element is the wrong kind for {}::{}", owner, id));
        }
        if (found == 0 && count != Count::AtMostOne) {
            scope.use->origin.Fail(fmt::format("{} needs an element with id \"{}\"", owner, id));
        }
    }

    const Scope& scope;
};

std::unique_ptr<Node> TemplateBuilder::Build(const TemplateNode& source) {
    std::unique_ptr<Node> node(new Node);
    node->name = source.name;
    // Opened before anything is bound, so that the node's own attributes and ids can refer to its
    // own components.
    for (const auto& use : source.components) OpenScope(*node, use);

    AttributeBinder bind(*this, source.attributes);
    bind.Value("tag", node->tag);
    bind.Value("active", node->isActiveSelf);
    bind.Value("pos", node->position);
    bind.Value("rotation", node->rotation);
    bind.Value("scale", node->scale);
    for (const auto& component : node->components) component->Bind(bind);
    // Only now have the node and all its components asked for what they know; checked earlier,
    // attributes of later components would be refused.
    bind.RequireAllUsed();

    for (const Attribute& id : source.ids) {
        Scope* scope = FindScope(&ComponentType::fields, id.name, id.origin.depth);
        if (!scope) id.origin.Fail(fmt::format("no enclosing component has the field \"{}\"", id.name));
        // The plain pointer stays good when the node is handed to its parent, since only the
        // ownership moves.
        scope->fields.emplace_back(&id, node.get());
    }
    // The scopes stay open during this, because ids and handlers further down may belong to this
    // node's components.
    for (const TemplateNode& child : source.children) node->Adopt(Build(child));
    for (size_t count = source.components.size(); count > 0; --count) CloseScope();
    return node;
}

void TemplateBuilder::OpenScope(Node& node, const TemplateNode::ComponentUse& use) {
    scopes.push_back({&node.Attach(use.type->make()), &use});
}

void TemplateBuilder::CloseScope() {
    const Scope& scope = scopes.back();
    const ComponentType& type = *scope.use->type;
    if (!type.fields.empty()) {
        FieldBinder bind(scope);
        scope.component->Bind(bind);
    }
    for (const std::string& handler : type.requiredHandlers) {
        if (std::ranges::count(scope.namedHandlers, handler)) continue;
        scope.use->origin.Fail(fmt::format("nothing calls the handler {}::{}", type.name, handler));
    }
    scopes.pop_back();
}

TemplateBuilder::Scope* TemplateBuilder::FindScope(std::vector<std::string> ComponentType::*names,
                                                   const std::string& name, int depth) {
    // Searches from the innermost scope outwards and skips components written deeper than the
    // name. An id at depth 0 that was placed inside an included template passes over that
    // template's components at depth 1 and finds one at depth 0, while an id at depth 1 can reach
    // both.
    const auto found = std::find_if(scopes.rbegin(), scopes.rend(), [&](const Scope& scope) {
        return scope.use->origin.depth <= depth && std::ranges::count(scope.use->type->*names, name);
    });
    return found == scopes.rend() ? nullptr : &*found;
}
