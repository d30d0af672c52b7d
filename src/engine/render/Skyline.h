#pragma once

#include <optional>
#include <vector>

/// Hands out the room of a square page from the top down, by keeping how far each narrow column is taken.
class Skyline {
public:
    struct Place {
        int x;
        int y;
    };

    explicit Skyline(int side = 0) : side(side), depths(side / kColumnWidth) {}

    /// The highest place where it fits, if there is one.
    std::optional<Place> Take(int width, int height);
    /// The share of the page that is taken or walled in.
    float Fill() const;

private:
    static constexpr int kColumnWidth = 8;

    int side;
    std::vector<int> depths;
};
