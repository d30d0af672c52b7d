/*
 * Expands XML templates into trees of TemplateNode. LoadTemplate starts an Expansion at depth 0,
 * and an include starts another, one deeper, on the included file. That file takes its declared
 * parameters out of the including element's attributes and places the element's already expanded
 * children, and what is left of the attributes is laid over its root. Origins record file, line
 * and depth on the way, for error messages and for deciding later which component an id or handler
 * can reach.
 */
#include "engine/assets/Template.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/assets/ResourceCache.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Theme.h"
#include "engine/assets/XmlFile.h"
#include "engine/scene/ComponentType.h"

namespace {

using Attribute = TemplateNode::Attribute;
using Attributes = std::vector<Attribute>;
using Origin = TemplateNode::Origin;

// Stands in for a cycle check: an include written at depth 24 fails, so files are expanded at
// depths 0 to 24.
constexpr int kDeepestInclude = 24;

/// The files read for the templates being expanded. Once a template is expanded its files are forgotten, since
/// they take far more memory than what was made of them; within one expansion, each is read once.
class ReadFiles {
public:
    // Counts the expansions under way, so that one started inside another does not clear files
    // that the outer one still refers to.
    ReadFiles() { ++expanding; }
    ReadFiles(const ReadFiles&) = delete;
    ~ReadFiles() {
        if (--expanding == 0) files.clear();
    }

    // The reference stays valid while further files are added, because each XmlFile sits behind
    // its own pointer.
    static const XmlFile& Read(std::string_view path) {
        const auto found = files.find(path);
        if (found != files.end()) return *found->second;
        return *files.emplace(path, std::make_unique<XmlFile>(std::string(path) + ".xml")).first->second;
    }

private:
    static inline std::map<std::string, std::unique_ptr<XmlFile>, std::less<>> files;
    static inline int expanding = 0;
};

std::optional<Attribute> Take(Attributes& attributes, std::string_view name) {
    const auto found = std::ranges::find(attributes, name, &Attribute::name);
    if (found == attributes.end()) return std::nullopt;
    Attribute taken = std::move(*found);
    attributes.erase(found);
    return taken;
}

void Put(Attributes& attributes, Attribute attribute) {
    Take(attributes, attribute.name);
    attributes.push_back(std::move(attribute));
}

void AddComponent(TemplateNode& node, std::string_view name, const Origin& origin) {
    const ComponentType* type = ComponentType::Find(name);
    if (!type) origin.Fail(fmt::format("there is no component or widget \"{}\"", name));
    // A node has each type once. The first use stays with its origin, and so with the depth that
    // decides which ids and handlers reach it.
    if (std::ranges::count(node.components, type, &TemplateNode::ComponentUse::type)) return;
    node.components.push_back({type, origin});
}

/// The attributes of the named styles, later styles winning.
Attributes StyleAttributes(std::string_view names, const Origin& origin) {
    Attributes attributes;
    for (std::string_view name : SplitWords(names)) {
        const Theme::Style* style = Theme::Get().FindStyle(name);
        if (!style) origin.Fail(fmt::format("there is no style \"{}\"", name));
        // The origin is the element that names the style, so errors point there and not into the
        // theme.
        for (const auto& [key, value] : *style) Put(attributes, {key, value, origin, true});
    }
    return attributes;
}

/// Lays an element's attributes over what the node has so far.
void Overlay(TemplateNode& node, Attributes attributes) {
    // The node's name comes from `name`, else from the first word of `id`, else from the last
    // component that the element itself names, else it stays as it was. So component="A B" with
    // id="x y" gives "x", and "B" without the id.
    const auto name = Take(attributes, "name");
    const auto id = Take(attributes, "id");
    for (Attribute& attribute : attributes) {
        if (attribute.name != "component") {
            Put(node.attributes, std::move(attribute));
            continue;
        }
        for (std::string_view component : SplitWords(attribute.value)) {
            AddComponent(node, component, attribute.origin);
            if (!attribute.isFromStyle) node.name = component;
        }
    }
    if (id) {
        const auto words = SplitWords(id->value);
        // Ids are added, not replaced: an included root keeps those from its own file, and each
        // carries the depth of the file that wrote it.
        for (std::string_view word : words) node.ids.push_back({std::string(word), {}, id->origin});
        if (!words.empty()) node.name = words.front();
    }
    if (name) node.name = name->value;
}

/// Works the elements of one use of one file into template nodes.
class Expansion {
public:
    Expansion(const XmlFile& file, int depth) : file(file), depth(depth) {}

    /// Takes the parameters that the file declares out of `given`.
    TemplateNode ExpandRoot(Attributes& given, std::vector<TemplateNode> children) {
        pugi::xml_node root = file.Root();
        if (root.name() == std::string_view("Template")) {
            for (pugi::xml_attribute parameter : root.attributes()) {
                // What is not declared stays in `given`, and the caller lays it over the root.
                // With size="2" declared, a given 5 yields 5, and nothing given yields 2.
                const auto value = Take(given, parameter.name());
                parameters[parameter.name()] = value ? value->value : parameter.value();
            }
            if (root.first_child() != root.last_child()) file.Fail(root, "a template has one root");
            root = root.first_child();
        }
        slot = std::move(children);
        // Empty when there is no root or when the root's own `if` drops it.
        std::optional<TemplateNode> node = root ? Expand(root) : std::nullopt;
        if (!node) file.Fail(file.Root(), "the template is empty");
        // Without a Slot in the file, the children go after the root's own. If a Slot took them,
        // nothing is left to move.
        MoveSlotInto(node->children);
        return std::move(*node);
    }

private:
    std::optional<TemplateNode> Expand(pugi::xml_node element) {
        if (element.type() != pugi::node_element) file.Fail(element, "stray text");
        const Origin origin{file.Path(), file.LineOf(element), depth};
        Attributes attributes = ReadAttributes(element, origin);
        // ReadAttributes leaves out an `if` whose parameters came out empty, which drops the
        // element before its children are expanded. Any other text keeps it, "false" included, and
        // so does a literal if="".
        if (element.attribute("if") && !Take(attributes, "if")) return std::nullopt;

        const std::string kind = element.name();
        TemplateNode node;
        if (kind == "Include") {
            const auto path = Take(attributes, "template");
            if (!path) origin.Fail("Include names no template");
            // The children are expanded here, with this file's parameters and depth, before the
            // included file places them.
            node = Include(path->value, attributes, ExpandChildren(element), origin);
        } else if (const std::string widget = "Prefabs/Widgets/" + kind; TemplateExists(widget)) {
            // A widget file wins over a component of the same name.
            node = Include(widget, attributes, ExpandChildren(element), origin);
            node.name = kind;
        } else {
            node.name = kind;
            if (kind != "Node") AddComponent(node, kind == "Panel" ? "Box" : kind, origin);
            // A style named like the element gives its defaults. They go in first, so that Overlay
            // can replace them.
            if (Theme::Get().FindStyle(kind)) node.attributes = StyleAttributes(kind, origin);
            node.children = ExpandChildren(element);
        }
        Overlay(node, std::move(attributes));
        return node;
    }

    TemplateNode Include(const std::string& path, Attributes& attributes, std::vector<TemplateNode> children,
                         const Origin& origin) const {
        if (!TemplateExists(path)) origin.Fail(fmt::format("there is no template \"{}\"", path));
        if (depth >= kDeepestInclude) origin.Fail("the template includes itself");
        return Expansion(ReadFiles::Read(path), depth + 1).ExpandRoot(attributes, std::move(children));
    }

    std::vector<TemplateNode> ExpandChildren(pugi::xml_node element) {
        std::vector<TemplateNode> children;
        for (pugi::xml_node child : element.children()) {
            if (child.name() == std::string_view("Slot")) {
                MoveSlotInto(children);
            } else if (auto node = Expand(child)) {
                children.push_back(std::move(*node));
            }
        }
        return children;
    }

    void MoveSlotInto(std::vector<TemplateNode>& children) {
        // Emptying the slot means that the children are placed once; a second Slot in the same
        // file gets nothing.
        std::ranges::move(std::exchange(slot, {}), std::back_inserter(children));
    }

    /// The element's own attributes over those of its styles. A style's components come in addition to its own.
    Attributes ReadAttributes(pugi::xml_node element, const Origin& origin) const {
        Attributes attributes = StyleAttributes(Substitute(element.attribute("style").value(), origin), origin);
        for (pugi::xml_attribute written : element.attributes()) {
            Attribute attribute{written.name(), Substitute(written.value(), origin), origin};
            // A value that only became empty through a parameter counts as not written, so the
            // style's value, or the default of an included template, stands. A value written empty
            // is kept and overrides both.
            const bool cameOutEmpty = attribute.value.empty() && *written.value() != '\0';
            if (attribute.name == "style" || cameOutEmpty) continue;
            if (attribute.name != "component") Take(attributes, attribute.name);
            attributes.push_back(std::move(attribute));
        }
        return attributes;
    }

    std::string Substitute(std::string_view text, const Origin& origin) const {
        const size_t start = text.find("${");
        if (start == std::string_view::npos) return std::string(text);
        const size_t end = text.find('}', start);
        // Without a closing brace the count is too large, but substr stops at the end of the text,
        // and the check below reports the error.
        const auto parameter = parameters.find(text.substr(start + 2, end - start - 2));
        if (end == std::string_view::npos || parameter == parameters.end()) {
            origin.Fail(fmt::format("\"{}\" uses a parameter that the template does not declare", text));
        }
        // Only the text after the brace is searched further, so a "${" inside a parameter's value
        // stays as it is. With x = 1 and y = 2, "a${x}b${y}" gives "a", "1" and the result for
        // "b${y}", together "a1b2".
        return std::string(text.substr(0, start)) + parameter->second + Substitute(text.substr(end + 1), origin);
    }

    const XmlFile& file;
    const int depth;
    std::map<std::string, std::string, std::less<>> parameters;
    std::vector<TemplateNode> slot;
};

}  // namespace

void TemplateNode::Origin::Fail(std::string_view problem) const {
    throw ResourceError(file, line, problem);
}

bool TemplateExists(std::string_view path) {
    static ResourceCache<bool> answers;
    return answers.Get(path, [&] { return Resources::Locate(std::string(path) + ".xml").has_value(); });
}

const TemplateNode& LoadTemplate(std::string_view path) {
    static ResourceCache<TemplateNode> templates;
    return templates.Get(path, [&] {
        // Must outlive the expansion, which refers to the parsed files. The finished nodes hold
        // copies, so the files may go afterwards.
        const ReadFiles reading;
        Attributes none;
        // The outermost file is given nothing: its parameters take their defaults, and a Slot in
        // it stays empty.
        return Expansion(ReadFiles::Read(path), 0).ExpandRoot(none, {});
    });
}
