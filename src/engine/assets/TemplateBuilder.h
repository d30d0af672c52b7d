#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Node.h"

/// Makes one copy of a template and binds it to its components. The copy is not yet in the scene.
class TemplateBuilder {
public:
    /// Throws `ResourceError` for whatever the template or a class names and the other lacks.
    std::unique_ptr<Node> Build(const TemplateNode& source);

private:
    /// A component that encloses the node being built, with what has been handed to it so far.
    struct Scope {
        Component* component;
        const TemplateNode::ComponentUse* use;
        std::vector<std::pair<const TemplateNode::Attribute*, Node*>> fields;
        std::vector<std::string> namedHandlers;
    };
    class AttributeBinder;
    class FieldBinder;

    void OpenScope(Node& node, const TemplateNode::ComponentUse& use);
    void CloseScope();
    Scope* FindScope(std::vector<std::string> ComponentType::*names, const std::string& name, int depth);

    std::deque<Scope> scopes;
};
