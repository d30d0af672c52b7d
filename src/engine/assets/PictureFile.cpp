/*
 * Opens an SVG file once, indexes its ids and lists its pictures, one for each pairing of a
 * palette with a drawing that it keeps. Pictures fills the drawings and palettes on its first
 * call; a Picture holds indices into them, so DrawingOf and PaletteOf rely on that call. Files
 * reach each other through Neighbour, which resolves a path against this file's folder and goes
 * back through Open, so they share one object per file.
 */
#include "engine/assets/PictureFile.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include <fmt/format.h>

#include "engine/assets/ParseValue.h"
#include "engine/assets/Resources.h"

namespace fs = std::filesystem;

namespace {

constexpr int kDeepestInheritance = 16;
constexpr float kLongestSide = 8192;

void Replace(std::string& text, std::string_view from, std::string_view to) {
    // Searching on from behind the inserted text keeps a replacement that contains `from` from
    // looping for ever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
}

bool IsDrawn(pugi::xml_node node) {
    const std::string_view name = node.name();
    return node.type() == pugi::node_element && name != "defs" && name != "palette";
}

template <class T>
T Read(const XmlFile& file, pugi::xml_node element, const char* attribute) {
    std::string text = element.attribute(attribute).value();
    // SVG lets commas part numbers, but SplitWords knows only white space.
    std::ranges::replace(text, ',', ' ');
    try {
        T value{};
        ParseValue(text, value);
        return value;
    } catch (const std::invalid_argument& error) {
        file.Fail(element, fmt::format("{}: {}", attribute, error.what()));
    }
}

}  // namespace

PictureFile& PictureFile::Open(const std::string& path) {
    // Keyed by the file found, not the path asked for: after the resource folders change, the same
    // path can lead to a new entry, while the old one stays alive for the pictures that point to
    // it.
    static std::map<fs::path, std::unique_ptr<PictureFile>> files;
    const std::optional<fs::path> location = Resources::Locate(path);
    if (!location) throw ResourceError(path, 0, "no such file");
    std::unique_ptr<PictureFile>& file = files[*location];
    // When the constructor throws, the slot stays null and the next call tries again.
    if (!file) file.reset(new PictureFile(path));
    return *file;
}

PictureFile::PictureFile(std::string path) : XmlFile(std::move(path)) {
    if (Root().name() != std::string_view("svg")) Fail(Root(), "the root must be <svg>");
    IndexIds(Root());
}

// Goes through the whole tree, depth first. emplace keeps the first element of a repeated id, and
// the keys view the document's own text, so that must stay as it was read.
void PictureFile::IndexIds(pugi::xml_node parent) {
    for (pugi::xml_node child : parent.children()) {
        if (const pugi::xml_attribute id = child.attribute("id")) {
            // A palette and a symbol may share a name, as they are never looked up alike.
            if (child.name() != std::string_view("palette")) elementsById.emplace(id.value(), child);
        }
        IndexIds(child);
    }
}

pugi::xml_node PictureFile::FindById(std::string_view id) const {
    const auto found = elementsById.find(id);
    return found == elementsById.end() ? pugi::xml_node() : found->second;
}

PictureFile::Element PictureFile::FindGradient(std::string_view id) const {
    // Without data-gradients, Neighbour gives this file again and the second search ends in an
    // empty node.
    const PictureFile& file = FindById(id) ? *this : Neighbour(Root(), Root().attribute("data-gradients").value());
    return {&file, file.FindById(id)};
}

const PictureFile& PictureFile::Neighbour(pugi::xml_node user, std::string_view relativePath) const {
    if (relativePath.empty()) return *this;
    // Normalised because Locate turns down a path that holds "..": from "Images/a/B.svg",
    // "../C.svg" becomes "Images/C.svg".
    const std::string path = (fs::path(Path()).parent_path() / relativePath).lexically_normal().generic_string();
    // Checked before Open, so that the error points at the element that refers to the file.
    if (!Resources::Locate(path)) Fail(user, fmt::format("there is no file {}", path));
    return Open(path);
}

PictureFile::Element PictureFile::Resolve(pugi::xml_node user, std::string_view reference) const {
    const size_t mark = reference.find('#');
    if (mark == std::string_view::npos) Fail(user, fmt::format("\"{}\" names no #id", reference));
    const PictureFile& file = Neighbour(user, reference.substr(0, mark));
    const pugi::xml_node node = file.FindById(reference.substr(mark + 1));
    if (!node) Fail(user, fmt::format("there is no element \"{}\"", reference));
    return {&file, node};
}

Palette PictureFile::ReadPalette(pugi::xml_node element, int depth) const {
    if (!element.attribute("id")) Fail(element, "a palette needs an id");
    // A circle of bases would recurse without end; the depth limit turns it into an error.
    if (depth > kDeepestInheritance) Fail(element, "the palette is based on itself");
    Palette palette;
    if (const std::string base = element.attribute("base").value(); !base.empty()) {
        const size_t mark = base.find('#');
        const bool namesFile = mark != std::string::npos;
        const PictureFile& file = namesFile ? Neighbour(element, base.substr(0, mark)) : *this;
        const std::string id = namesFile ? base.substr(mark + 1) : base;
        const pugi::xml_node parent = file.Root().find_child_by_attribute("palette", "id", id.c_str());
        if (!parent) Fail(element, fmt::format("there is no palette \"{}\"", base));
        // The base is read by the file that holds it, so its own relative references start from
        // there.
        palette = file.ReadPalette(parent, depth + 1);
    }
    // Must follow the base, so that this element's values win.
    palette.Read(element);
    return palette;
}

std::vector<Palette> PictureFile::ReadPalettes(int depth) const {
    if (depth > kDeepestInheritance) Fail(Root(), "the file takes its palettes from itself");
    std::vector<Palette> all;
    if (const pugi::xml_attribute source = Root().attribute("data-palettes")) {
        all = Neighbour(Root(), source.value()).ReadPalettes(depth + 1);
    }
    for (pugi::xml_node element : Root().children("palette")) all.push_back(ReadPalette(element, 0));
    return all;
}

std::vector<pugi::xml_node> PictureFile::FindDrawings() const {
    const auto symbols = Root().children("symbol");
    // Symbols directly under the root win: the root itself is then no picture, and loose shapes
    // beside them are not listed.
    if (!symbols.empty()) return {symbols.begin(), symbols.end()};
    if (Root().find_child(IsDrawn)) return {Root()};
    return {};
}

const std::vector<Picture>& PictureFile::Pictures() {
    if (pictures) return *pictures;
    drawings = FindDrawings();
    palettes = ReadPalettes(0);
    // A file without palettes gets one named after it, without colours or tags, so that each
    // drawing still has a palette to be paired with.
    if (palettes.empty()) palettes.emplace_back().id = fs::path(Path()).stem();

    std::vector<Picture> all;
    for (int palette = 0; palette < std::ssize(palettes); ++palette) {
        for (int drawing = 0; drawing < std::ssize(drawings); ++drawing) {
            if (palettes[palette].Keeps(drawings[drawing])) all.push_back(Describe(drawing, palette));
        }
    }
    // Set last, so that a failure above lets the next call start over. The vector does not change
    // afterwards, which keeps pointers to its pictures valid.
    return pictures.emplace(std::move(all));
}

Picture PictureFile::Describe(int drawing, int palette) const {
    const pugi::xml_node element = drawings[drawing];
    Picture picture{NameOf(element, palettes[palette]), ReadBounds(element), std::nullopt, this, drawing, palette};
    // A drawing's own borders go before those of the root.
    const pugi::xml_node sliced = element.attribute("data-slice") ? element : Root();
    if (sliced.attribute("data-slice")) {
        picture.slice = Read<Insets>(*this, sliced, "data-slice");
        const Vec2 middle = picture.slice->Shrink(picture.bounds).Size();
        if (middle.x < 0 || middle.y < 0) Fail(sliced, "data-slice is larger than the picture");
    }
    return picture;
}

std::string PictureFile::NameOf(pugi::xml_node drawing, const Palette& palette) const {
    const bool isSymbol = drawing != Root();
    if (isSymbol && !drawing.attribute("id")) Fail(drawing, "a symbol needs an id");
    // In "Images/Hero.svg", palette "red" and symbol "hat" give "Images/red/hat" by default.
    std::string name = Root().attribute("data-name").as_string(isSymbol ? "{palette}/{symbol}" : "{palette}");
    Replace(name, "{palette}", palette.id);
    Replace(name, "{symbol}", drawing.attribute("id").value());
    return (fs::path(Path()).parent_path() / name).generic_string();
}

Rect PictureFile::ReadBounds(pugi::xml_node drawing) const {
    const auto box = Read<std::vector<float>>(*this, drawing.attribute("viewBox") ? drawing : Root(), "viewBox");
    const auto isLength = [](float side) { return side > 0 && side <= kLongestSide; };
    // A viewBox missing from both places reads as an empty list and fails here too.
    if (box.size() != 4 || !isLength(box[2]) || !isLength(box[3])) {
        Fail(drawing, "a picture needs viewBox=\"x y width height\"");
    }
    // SVG's y runs down and the bounds' y up, so the lower edge, negated, becomes the new y:
    // viewBox "-10 -30 20 40" gives {-10, -10, 20, 40}.
    return {box[0], -(box[1] + box[3]), box[2], box[3]};
}
