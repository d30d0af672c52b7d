#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

/// The kingdom's path search on a grid of heights, where 0 cannot be entered. The constructor runs the whole search.
///
/// It is deliberately plain: a node that is in the open list keeps its first cost, the costs are the grid's steps
/// and not the terrain's move times, and the free modes step diagonally between two blocked cells. Moves that the
/// server has accepted were planned this way, so it stays.
class KdMapAstar {
public:
    using Grid = std::vector<std::vector<int>>;

    /// From the start cell to the end cell, both included; empty when there is none.
    std::vector<Vec2> result;

    /// The modes are "Diagonal", "DiagonalFree", "Euclidean" and "EuclideanFree"; any other text walks in four
    /// directions only.
    KdMapAstar(const Grid& grid, Vec2 start, Vec2 end, std::string mode = "Diagonal");

private:
    struct _Object {
        int x = 0;
        int y = 0;
        double f = 0;
        double g = 0;
        int v = 0;
        std::shared_ptr<_Object> p;
    };

    struct Cell {
        int x;
        int y;
    };

    bool IsPassable(int x, int y) const;
    std::vector<Cell> Successors(int x, int y) const;
    double Cost(Cell from, Cell to) const;

    const Grid& grid;
    std::string find;
    int columns = 0;
    int rows = 0;
};
