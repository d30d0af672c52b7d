#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Palette.h"
#include "engine/assets/Picture.h"
#include "engine/assets/XmlFile.h"

/// An SVG file of the resources: one picture, a family of them, or only parts for other files.
class PictureFile : public XmlFile {
public:
    /// An element and the file that it stands in.
    struct Element {
        const PictureFile* file;
        pugi::xml_node node;
    };

    /// The file of that path (with ".svg"), read once for the life of the process. Throws `ResourceError`.
    static PictureFile& Open(const std::string& path);

    /// Throws `ResourceError`.
    const std::vector<Picture>& Pictures();
    pugi::xml_node DrawingOf(const Picture& picture) const { return drawings[picture.drawing]; }
    const Palette& PaletteOf(const Picture& picture) const { return palettes[picture.palette]; }

    /// An empty node when no element has the id.
    pugi::xml_node FindById(std::string_view id) const;
    /// The element of that id here, else in the file that the root's `data-gradients` names; else an empty node.
    Element FindGradient(std::string_view id) const;
    /// What "#id" or "Other.svg#id", written on `user`, refers to.
    Element Resolve(pugi::xml_node user, std::string_view reference) const;

private:
    explicit PictureFile(std::string path);

    void IndexIds(pugi::xml_node parent);
    const PictureFile& Neighbour(pugi::xml_node user, std::string_view relativePath) const;
    Palette ReadPalette(pugi::xml_node element, int depth) const;
    std::vector<Palette> ReadPalettes(int depth) const;
    std::vector<pugi::xml_node> FindDrawings() const;
    Picture Describe(int drawing, int palette) const;
    std::string NameOf(pugi::xml_node drawing, const Palette& palette) const;
    Rect ReadBounds(pugi::xml_node drawing) const;

    std::map<std::string_view, pugi::xml_node> elementsById;
    std::vector<Palette> palettes;
    std::vector<pugi::xml_node> drawings;
    std::optional<std::vector<Picture>> pictures;
};
