#pragma once

// Whether the draw list's shortcuts leave the picture as it was.

#include <filesystem>
#include <string>

#include "engine/base/FunctionRef.h"

class Bitmap;

/// Paints the whole canvas without the draw list's shortcuts, then twice with them, and describes where a channel of a
/// pixel differs by more than `tolerance`; empty when none does. When one does, both pictures are written as
/// `NAME-reference.png` and `NAME-quick.png` in `folder`. `packings` counts how often the tiles have been packed
/// afresh: the two pictures compared are painted from the same packing.
std::string CompareShortcuts(FunctionRef<Bitmap(bool takesShortcuts)> paint, FunctionRef<int64_t()> packings,
                             int tolerance, const std::filesystem::path& folder, const std::string& name);
