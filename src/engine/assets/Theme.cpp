/*
 * Reads the theme file into maps of colours and styles, which Get loads through a cache and the
 * Find methods search. Style values stay unparsed text in written order, and whoever applies a
 * style gives them meaning.
 */
#include "engine/assets/Theme.h"

#include "engine/assets/ParseValue.h"
#include "engine/assets/ResourceCache.h"
#include "engine/assets/XmlFile.h"

namespace {
constexpr char kThemeFile[] = "theme.xml";
}

const Theme& Theme::Get() {
    static ResourceCache<Theme> cache;
    return cache.Get(kThemeFile, [] {
        Theme theme;
        theme.Load();
        return theme;
    });
}

void Theme::Load() {
    const XmlFile file(kThemeFile);
    for (pugi::xml_node element : file.Root().children()) {
        const std::string_view kind = element.name();
        const std::string name = element.attribute("name").value();
        if (kind == "Color") {
            const auto color = Color::FromHex(element.attribute("value").value());
            if (!color) file.Fail(element, "the value is not a colour");
            colors[name] = *color;
        } else if (kind == "Style") {
            // Styles of the same name add up in one list, in file order, whereas a repeated colour
            // replaces the earlier one.
            Style& style = styles[name];
            for (pugi::xml_attribute attribute : element.attributes()) {
                // Compares the attribute itself, not its text, so a value that equals the style's
                // name is still kept.
                if (attribute != element.attribute("name")) style.emplace_back(attribute.name(), attribute.value());
            }
        } else {
            file.Fail(element, "expected Color or Style");
        }
    }
}

Color Theme::ColorOf(std::string_view name) {
    const Color* color = Get().FindColor(name);
    // Here a missing colour is an error; FindColor returns null and leaves that decision to its
    // caller.
    if (!color) ThrowBadValue(name, "a colour");
    return *color;
}

const Color* Theme::FindColor(std::string_view name) const {
    const auto found = colors.find(name);
    return found == colors.end() ? nullptr : &found->second;
}

const Theme::Style* Theme::FindStyle(std::string_view name) const {
    const auto found = styles.find(name);
    return found == styles.end() ? nullptr : &found->second;
}
