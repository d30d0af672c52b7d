#pragma once

#include <string>
#include <string_view>

#include "engine/base/Geometry.h"

struct Picture;

constexpr float kPixelsPerUnit = 100;

/// A picture of the resources, or none. Cheap to copy, and valid for the life of the process.
class Sprite {
public:
    Sprite() = default;
    /// None when there is no picture of that path.
    static Sprite Find(std::string_view path);

    explicit operator bool() const { return picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    /// Empty for none.
    const std::string& Path() const;
    /// The last piece of the path.
    std::string_view Name() const;
    /// In pixels around the pivot, y up; empty for none.
    Rect Bounds() const;
    const Picture* GetPicture() const { return picture; }

private:
    explicit Sprite(const Picture* picture) : picture(picture) {}
    const Picture* picture = nullptr;
};
