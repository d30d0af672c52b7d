#pragma once

#include <string>
#include <string_view>
#include <vector>

class ComponentType;

/// One node of a template, with its includes, parameters and styles already worked in.
struct TemplateNode {
    /// Where something was written.
    struct Origin {
        std::string file;
        int line = 0;
        /// How many includes down. An id or handler cannot reach a component that lies deeper than itself, so what an
        /// included template binds for its own use stays private.
        int depth = 0;

        [[noreturn]] void Fail(std::string_view problem) const;
    };
    struct Attribute {
        std::string name;
        std::string value;
        Origin origin;
        /// A style may hold attributes that mean nothing to this node.
        bool isFromStyle = false;
    };
    struct ComponentUse {
        const ComponentType* type;
        Origin origin;
    };

    std::string name;
    std::vector<ComponentUse> components;
    std::vector<Attribute> ids;
    std::vector<Attribute> attributes;
    std::vector<TemplateNode> children;
};

bool TemplateExists(std::string_view path);
/// The root of the template at `path`, read once. Throws `ResourceError`.
const TemplateNode& LoadTemplate(std::string_view path);
