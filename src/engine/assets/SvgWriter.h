#pragma once

#include <set>
#include <string>

#include "engine/assets/PictureFile.h"

/// Writes one picture as the plain SVG that the rasteriser understands: no palette, no `use`, gradients first.
class SvgWriter {
public:
    explicit SvgWriter(const Picture& picture);

    std::string Write(int width, int height);

private:
    using Element = PictureFile::Element;
    /// What an element inherits that the rasteriser would not pass down by itself.
    struct Context {
        float opacity = 1;
        int depth = 0;
    };

    void WriteElement(Element element, Context context);
    void WriteChildren(Element element, Context context);
    void WriteUse(Element use, Context context);
    /// Writes the start tag, and gives the context of what lies within.
    Context Open(std::string_view tag, Element element, Context context);
    std::string Attribute(Element element, std::string_view name, std::string_view text);
    std::string WithColors(Element element, std::string_view text) const;
    void NeedGradient(Element user, std::string_view id);

    const Picture& picture;
    const Palette& palette;
    std::set<std::string, std::less<>> gradientIds;
    std::string gradients;
    std::string body;
};
