#include "driver/DrawingCheck.h"

#include <algorithm>
#include <cstdlib>

#include <fmt/format.h>

#include "engine/assets/Bitmap.h"

namespace {

constexpr int kMostPackings = 3;

int LargestDifference(Pixel a, Pixel b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

}  // namespace

std::string CompareShortcuts(FunctionRef<Bitmap(bool takesShortcuts)> paint, FunctionRef<int64_t()> packings,
                             int tolerance, const std::filesystem::path& folder, const std::string& name) {
    Bitmap reference = paint(false);
    int64_t packed = packings();
    // A tile that has moved within its texture is filtered from other coordinates, which a graphics card rounds
    // otherwise; that is no shortcut's doing. The pages are packed afresh seldom, and once they have been, the next
    // frames keep the packing.
    const auto paintAlike = [&] {
        Bitmap quick = paint(true);
        for (int attempt = 0; attempt < kMostPackings && packings() != packed; ++attempt) {
            reference = paint(false);
            packed = packings();
            quick = paint(true);
        }
        return quick;
    };
    // The same frame painted again shows its layers from the textures that they were painted into.
    for (const char* time : {"", " again"}) {
        const Bitmap quick = paintAlike();
        if (quick.Width() != reference.Width() || quick.Height() != reference.Height()) {
            return fmt::format("the drawing without shortcuts is {} by {} pixels, with them{} {} by {}",
                               reference.Width(), reference.Height(), time, quick.Width(), quick.Height());
        }
        int count = 0;
        int largest = 0;
        const PixelBox box = BoxAround(quick.Width(), quick.Height(), [&](int x, int y) {
            const int difference = LargestDifference(quick.At(x, y), reference.At(x, y));
            if (difference <= tolerance) return false;
            ++count;
            largest = std::max(largest, difference);
            return true;
        });
        if (count == 0) continue;
        reference.SavePng(folder / (name + "-reference.png"));
        quick.SavePng(folder / (name + "-quick.png"));
        return fmt::format(
            "{} pixels differ from the drawing without shortcuts{} by up to {}, from {},{} to {},{}; see {}", count,
            time, largest, box.left, box.top, box.right - 1, box.bottom - 1,
            (folder / (name + "-reference.png")).string());
    }
    return {};
}
