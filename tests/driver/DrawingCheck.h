#pragma once

// Whether the draw list's shortcuts leave the picture as it was.

#include <filesystem>
#include <string>

class Photographer;

/// Paints the whole canvas without the draw list's shortcuts, then with them, and describes where the two differ;
/// empty when they are the same to the last bit. When they differ, both pictures are written as `NAME-reference.png`
/// and `NAME-quick.png` in `folder`.
///
/// Nothing may differ: a quad that is sampled at the nearest texel either has each pixel's centre on a texel's centre,
/// where the filter's weights are nought, or shows texels that are all alike, which mix to themselves; and a quad that
/// skips the blending or the texture is one whose every texel and paint is opaque, or a white texel's colour alone.
std::string CompareShortcuts(Photographer& photographer, const std::filesystem::path& folder, const std::string& name);
