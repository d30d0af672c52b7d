/*
 * Searches a path from start to end with a best-first loop over an open list. Each round takes the
 * node with the lowest estimated total, stops if it is the end, and otherwise opens the neighbours
 * that Successors allows, priced by Cost. Nodes point back to the node they were reached from, and
 * the path is read off that chain. The mode text steers both the allowed steps and the cost, so
 * the two have to agree on its names.
 */
#include "guild/kingdom/KdMapAstar.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/base/Numbers.h"

// An empty mode counts as "Diagonal". The grid is kept by reference and read only while the
// constructor runs; callers then need just the result.
KdMapAstar::KdMapAstar(const Grid& grid, Vec2 start, Vec2 end, std::string mode)
    : grid(grid), find(mode.empty() ? "Diagonal" : std::move(mode)) {
    columns = static_cast<int>(grid.size());
    rows = grid.empty() ? 0 : static_cast<int>(grid.front().size());
    const Cell from{ToInt(start.x), ToInt(start.y)};
    const Cell to{ToInt(end.x), ToInt(end.y)};
    // Cells are numbered row by row: with 10 columns, cell (3, 2) is 3 + 2 * 10 = 23.
    const int endNumber = to.x + to.y * columns;

    std::vector<std::shared_ptr<_Object>> open{
        std::make_shared<_Object>(_Object{from.x, from.y, 0, 0, from.x + from.y * columns, nullptr})};
    // One flag a cell number, which holds what the plain list of numbers held; the start is not among them.
    std::vector<bool> seen(static_cast<size_t>(std::max(columns * rows, 0)), false);
    const auto isSeen = [&](int number) {
        return number >= 0 && number < static_cast<int>(seen.size()) ? seen[static_cast<size_t>(number)] : false;
    };
    int length = 1;
    const double limit = static_cast<double>(columns) * rows;
    while (true) {
        // The comparison is strict, so among equal totals the node opened earliest wins. If no
        // total is below the number of cells, the first node in the list is taken.
        double lowest = limit;
        size_t pick = 0;
        for (size_t index = 0; index < open.size(); ++index) {
            if (open[index]->f < lowest) {
                pick = index;
                lowest = open[index]->f;
            }
        }
        if (open.empty()) return;
        const std::shared_ptr<_Object> current = open[pick];
        open.erase(open.begin() + static_cast<std::ptrdiff_t>(pick));

        if (current->v == endNumber) {
            // The chain runs from the end back to the start, hence the reversal. When both are the
            // same cell, the result is that single cell.
            for (const _Object* node = current.get(); node; node = node->p.get()) {
                result.push_back({static_cast<float>(node->x), static_cast<float>(node->y)});
            }
            std::ranges::reverse(result);
            return;
        }
        --length;
        for (const Cell next : Successors(current->x, current->y)) {
            const int number = next.x + next.y * columns;
            if (isSeen(number)) continue;
            const double g = current->g + Cost(next, {current->x, current->y});
            const double f = g + Cost(next, to);
            open.push_back(std::make_shared<_Object>(_Object{next.x, next.y, f, g, number, current}));
            // Marked on opening, not on expansion, so a cell cannot be queued again by another
            // neighbour. This also bounds the loop.
            seen[static_cast<size_t>(number)] = true;
            ++length;
        }
        // The count follows the size of the open list; at zero every reachable cell has been tried
        // and the result stays empty.
        if (length == 0) return;
    }
}

bool KdMapAstar::IsPassable(int x, int y) const {
    return x >= 0 && x < columns && y >= 0 && y < rows && y < static_cast<int>(grid[static_cast<size_t>(x)].size()) &&
           grid[static_cast<size_t>(x)][static_cast<size_t>(y)] != 0;
}

std::vector<KdMapAstar::Cell> KdMapAstar::Successors(int x, int y) const {
    std::vector<Cell> cells;
    const bool north = IsPassable(x, y - 1);
    const bool east = IsPassable(x + 1, y);
    const bool south = IsPassable(x, y + 1);
    const bool west = IsPassable(x - 1, y);
    // The order of the pushes settles ties between equal totals, so changing it can change the
    // path that is found.
    if (north) cells.push_back({x, y - 1});
    if (east) cells.push_back({x + 1, y});
    if (south) cells.push_back({x, y + 1});
    if (west) cells.push_back({x - 1, y});

    const auto add = [&](bool when, int cellX, int cellY) {
        if (when && IsPassable(cellX, cellY)) cells.push_back({cellX, cellY});
    };
    // These modes step diagonally only when both adjoining straight cells can be entered:
    // north-east needs north and east open.
    if (find == "Diagonal" || find == "Euclidean") {
        add(north && east, x + 1, y - 1);
        add(north && west, x - 1, y - 1);
        add(south && east, x + 1, y + 1);
        add(south && west, x - 1, y + 1);
    } else if (find == "DiagonalFree" || find == "EuclideanFree") {
        add(true, x + 1, y - 1);
        add(true, x + 1, y + 1);
        add(true, x - 1, y - 1);
        add(true, x - 1, y + 1);
    }
    return cells;
}

// Serves as the price of one step and as the estimate to the end. For a distance of 3 by 1 the
// diagonal modes give 3, the Euclidean ones about 3.16, and any other mode 4.
double KdMapAstar::Cost(Cell from, Cell to) const {
    const int dx = std::abs(from.x - to.x);
    const int dy = std::abs(from.y - to.y);
    if (find == "Diagonal" || find == "DiagonalFree") return std::max(dx, dy);
    if (find == "Euclidean" || find == "EuclideanFree") return std::sqrt(static_cast<double>(dx * dx + dy * dy));
    return dx + dy;
}
