/*
 * Rewrites one picture as a self-contained SVG document: uses become groups, palette colours
 * become hex and gradients move into the defs. Write starts a recursion in which WriteElement
 * checks an element, Open writes its start tag and WriteChildren goes deeper. The markup gathers
 * in members that only grow, so a writer serves one call of Write. Context is passed by value, so
 * depth and opacity hold for a subtree and do not reach its siblings. An Element carries its file,
 * because its references and errors belong there.
 */
#include "engine/assets/SvgWriter.h"

#include <algorithm>

#include <SDL_stdinc.h>
#include <fmt/format.h>

namespace {

using Names = std::initializer_list<std::string_view>;

constexpr int kDeepestNesting = 48;
constexpr std::string_view kColorMark = "var(--";
constexpr std::string_view kGradientMark = "url(#";

bool IsOneOf(std::string_view name, Names names) {
    return std::ranges::find(names, name) != names.end();
}

bool IsGradient(pugi::xml_node node) {
    return IsOneOf(node.name(), {"linearGradient", "radialGradient"});
}

const char* ReferenceOf(pugi::xml_node node) {
    // With neither attribute the text is empty, not null.
    return node.attribute(node.attribute("href") ? "href" : "xlink:href").value();
}

/// The rasteriser takes a bare number for pixels even where it is a share of the shape's box.
bool IsShareOfBox(pugi::xml_node gradient, pugi::xml_attribute attribute) {
    // A missing gradientUnits counts as a share of the box, which is SVG's default.
    return gradient.attribute("gradientUnits").value() != std::string_view("userSpaceOnUse") &&
           IsOneOf(attribute.name(), {"x1", "y1", "x2", "y2", "cx", "cy", "fx", "fy", "r"}) &&
           !std::string_view(attribute.value()).ends_with('%');
}

}  // namespace

SvgWriter::SvgWriter(const Picture& picture) : picture(picture), palette(picture.file->PaletteOf(picture)) {}

std::string SvgWriter::Write(int width, int height) {
    const Element root{picture.file, picture.file->Root()};
    const Element drawing{picture.file, picture.file->DrawingOf(picture)};
    // The root is opened as a group even for a symbol, so that the symbol inherits what is set
    // there, such as a fill.
    Context context = Open("g", root, {});
    const bool isSymbol = drawing.node != root.node;
    if (isSymbol) context = Open("g", drawing, context);
    WriteChildren(drawing, context);
    body += isSymbol ? "</g></g>" : "</g>";

    const Rect& bounds = picture.bounds;
    // The translation applies first and brings the viewBox corner to the origin. Bounds {-10, -10,
    // 20, 40} drawn at 40 by 80 give translate(10 30) and scale(2 2).
    return fmt::format(
        R"svg(<svg width="{}" height="{}"><defs>{}</defs><g transform="scale({:f} {:f}) translate({:f} {:f})">{}</g></svg>)svg",
        width, height, gradients, width / bounds.width, height / bounds.height, -bounds.x, bounds.Max().y, body);
}

void SvgWriter::WriteChildren(Element element, Context context) {
    for (pugi::xml_node child : element.node.children()) {
        // Symbols are passed over where they stand; they show through a use or as the drawing
        // itself.
        const bool isDefinition = IsOneOf(child.name(), {"defs", "palette", "symbol", "title", "desc"});
        if (child.type() == pugi::node_element && !isDefinition && !IsGradient(child)) {
            WriteElement({element.file, child}, context);
        }
    }
}

void SvgWriter::WriteElement(Element element, Context context) {
    // An element that the palette drops takes its whole subtree with it.
    if (!palette.Keeps(element.node)) return;
    if (++context.depth > kDeepestNesting) element.file->Fail(element.node, "nested too deeply, or used within itself");
    const std::string_view name = element.node.name();
    if (name == "use") return WriteUse(element, context);

    const bool isGroup = name == "g" || name == "symbol";
    if (!isGroup && !IsOneOf(name, {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon"})) {
        element.file->Fail(element.node, fmt::format("<{}> cannot be drawn", name));
    }
    const std::string_view tag = isGroup ? "g" : name;
    // Open runs as an argument, before WriteChildren begins, so the start tag comes before the
    // children.
    WriteChildren(element, Open(tag, element, context));
    body += fmt::format("</{}>", tag);
}

// The outer group takes the attributes of the use, its transform included; the inner one shifts by
// x and y, which are 0 when absent. The shift thus happens inside that transform, as SVG has it.
void SvgWriter::WriteUse(Element use, Context context) {
    const Element target = use.file->Resolve(use.node, ReferenceOf(use.node));
    context = Open("g", use, context);
    body += fmt::format(R"svg(<g transform="translate({:f} {:f})">)svg", use.node.attribute("x").as_float(),
                        use.node.attribute("y").as_float());
    WriteElement(target, context);
    body += "</g></g>";
}

SvgWriter::Context SvgWriter::Open(std::string_view tag, Element element, Context context) {
    body += fmt::format("<{}", tag);
    // Ids are left out, as a part that is used twice would repeat them.
    for (pugi::xml_attribute attribute : element.node.attributes()) {
        const std::string_view name = attribute.name();
        if (name == "opacity") {
            // The value written is the product down the tree: 0.5 on a group and 0.5 on its child
            // put 0.25 on the child. This suits a rasteriser that lets an inner opacity replace
            // the outer one.
            context.opacity *= static_cast<float>(SDL_atof(WithColors(element, attribute.value()).c_str()));
            body += fmt::format(R"( opacity="{:f}")", context.opacity);
        } else if (!name.starts_with("data-") && !name.starts_with("xml") && !IsOneOf(name, {"id", "viewBox"})) {
            body += Attribute(element, name, attribute.value());
        }
    }
    body += '>';
    return context;
}

std::string SvgWriter::Attribute(Element element, std::string_view name, std::string_view text) {
    const std::string value = WithColors(element, text);
    if (value.starts_with(kGradientMark) && value.ends_with(')')) {
        // Passes on the bare id: "url(#sky)" gives "sky".
        NeedGradient(element, value.substr(kGradientMark.size(), value.size() - kGradientMark.size() - 1));
    }
    return fmt::format(R"( {}="{}")", name, value);
}

std::string SvgWriter::WithColors(Element element, std::string_view text) const {
    std::string result;
    // Each round uses up one mark: "a var(--skin) b" adds "a " and the colour to the result and
    // leaves " b".
    for (size_t start; (start = text.find(kColorMark)) != std::string_view::npos;) {
        result += text.substr(0, start);
        text.remove_prefix(start + kColorMark.size());
        const std::string_view name = text.substr(0, text.find(')'));
        const std::optional<std::string> color = palette.Find(name);
        // Without a closing bracket the name takes all the remaining text, so equal sizes mean an
        // unfinished mark.
        if (!color || name.size() == text.size()) {
            element.file->Fail(element.node, fmt::format("the palette of {} has no \"{}\"", picture.path, name));
        }
        result += *color;
        text.remove_prefix(name.size() + 1);
    }
    return result += text;
}

void SvgWriter::NeedGradient(Element user, std::string_view id) {
    // Ids are shared by the whole document, so the first gradient written for an id serves its
    // later users too.
    if (!gradientIds.emplace(id).second) return;
    // The picture's own file comes first, so that a shared part can be painted by whoever uses it.
    Element gradient = picture.file->FindGradient(id);
    if (!IsGradient(gradient.node)) gradient = user.file->FindGradient(id);
    if (!IsGradient(gradient.node)) {
        user.file->Fail(user.node, fmt::format("{} has no gradient \"{}\"", picture.path, id));
    }

    std::string text = fmt::format("<{}", gradient.node.name());
    for (pugi::xml_attribute attribute : gradient.node.attributes()) {
        // A share of 0.25 is written as 25.000000%.
        text += IsShareOfBox(gradient.node, attribute)
                    ? fmt::format(R"( {}="{:f}%")", attribute.name(), attribute.as_float() * 100)
                    : fmt::format(R"( {}="{}")", attribute.name(), attribute.value());
    }
    text += '>';
    // Stops are borrowed a single step away, and only when the gradient has none; its other
    // attributes stay its own.
    const bool borrowsStops = !gradient.node.child("stop") && *ReferenceOf(gradient.node);
    const Element stops = borrowsStops ? gradient.file->Resolve(gradient.node, ReferenceOf(gradient.node)) : gradient;
    for (pugi::xml_node stop : stops.node.children("stop")) {
        if (!palette.Keeps(stop)) continue;
        text += "<stop";
        for (pugi::xml_attribute attribute : stop.attributes()) {
            // Unlike the gradient's own attributes, those of a stop may name palette colours. The
            // file passed along is the one that holds the stop, so errors point there.
            text += Attribute({stops.file, stop}, attribute.name(), attribute.value());
        }
        text += "/>";
    }
    gradients += fmt::format("{}</{}>", text, gradient.node.name());
}
