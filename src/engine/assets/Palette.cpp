/*
 * Gathers the colours and tags of a palette, then answers which hex colour a name stands for and
 * whether an element stays in the picture. Read may run several times on one palette, base first,
 * each run laying its element over what is there.
 */
#include "engine/assets/Palette.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Bitmap.h"
#include "engine/assets/ParseValue.h"

namespace {

constexpr std::string_view kShadeSuffix = "-shade";
constexpr std::string_view kLightSuffix = "-light";
// Shadows lean towards violet and lights towards cream, as a painter's would.
constexpr Color kShadow = Color::FromBytes(0x2a, 0x16, 0x40);
constexpr Color kSunlight = Color::FromBytes(0xff, 0xfc, 0xf0);
constexpr float kShadeShare = 0.26f;
constexpr float kLightShare = 0.42f;

// Null for a missing colour or one that FromHex rejects, so a failed lookup passes up through
// nested suffixes.
std::optional<std::string> Mix(const std::optional<std::string>& hex, Color other, float share) {
    const std::optional<Color> color = hex ? Color::FromHex(*hex) : std::nullopt;
    if (!color) return std::nullopt;
    const Pixel mixed = Pixel::From(Lerp(*color, other, share).WithAlpha(1));
    return fmt::format("#{:02x}{:02x}{:02x}", mixed.r, mixed.g, mixed.b);
}

}  // namespace

void Palette::Read(pugi::xml_node element) {
    // An inherited shade belongs to the inherited colour.
    for (pugi::xml_attribute attribute : element.attributes()) {
        // Inherited shades must all go before the second loop stores any, or an element that gives
        // both "x" and "x-shade" could lose its own shade.
        for (std::string_view suffix : {kShadeSuffix, kLightSuffix})
            colors.erase(attribute.name() + std::string(suffix));
    }
    for (pugi::xml_attribute attribute : element.attributes()) {
        const std::string name = attribute.name();
        if (name == "id") {
            id = attribute.value();
        } else if (name == "tags") {
            // Tags add to the inherited ones, while an id or colour replaces its forerunner.
            for (std::string_view tag : SplitWords(attribute.value())) tags.emplace_back(tag);
        } else if (name != "base") {
            colors[name] = attribute.value();
        }
    }
}

std::optional<std::string> Palette::Find(std::string_view name) const {
    if (const auto found = colors.find(name); found != colors.end()) return found->second;
    // Looks up the rest of the name by the same rules, so "x-shade-light" lightens the shade of
    // "x".
    const auto without = [&](std::string_view suffix) { return Find(name.substr(0, name.size() - suffix.size())); };
    if (name.ends_with(kShadeSuffix)) return Mix(without(kShadeSuffix), kShadow, kShadeShare);
    if (name.ends_with(kLightSuffix)) return Mix(without(kLightSuffix), kSunlight, kLightShare);
    return std::nullopt;
}

bool Palette::Keeps(pugi::xml_node element) const {
    const pugi::xml_attribute only = element.attribute("data-only");
    // An absent data-only lets any palette pass, an empty one none; data-except wins over both.
    return (!only || IsAmong(only.value())) && !IsAmong(element.attribute("data-except").value());
}

bool Palette::IsAmong(std::string_view names) const {
    return std::ranges::any_of(SplitWords(names), [this](std::string_view name) {
        return name == id || std::ranges::find(tags, name) != tags.end();
    });
}
