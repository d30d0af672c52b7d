#include "driver/DrawingCheck.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/render/Photographer.h"

std::string CompareShortcuts(Photographer& photographer, const std::filesystem::path& folder, const std::string& name) {
    photographer.TakeShortcuts(false);
    const Bitmap reference = photographer.Shoot();
    photographer.TakeShortcuts(true);
    const Bitmap& quick = photographer.Shoot();
    if (quick == reference) return {};

    int count = 0;
    int left = quick.Width();
    int right = 0;
    int top = quick.Height();
    int bottom = 0;
    for (int y = 0; y < quick.Height(); ++y) {
        for (int x = 0; x < quick.Width(); ++x) {
            if (quick.At(x, y) == reference.At(x, y)) continue;
            ++count;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    reference.SavePng(folder / (name + "-reference.png"));
    quick.SavePng(folder / (name + "-quick.png"));
    return fmt::format("{} pixels differ from the drawing without shortcuts, from {},{} to {},{}; see {}", count, left,
                       top, right, bottom, (folder / (name + "-reference.png")).string());
}
