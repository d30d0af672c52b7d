/*
 * Sizes and positions the child boxes of rows, columns and grids. Measure reports the size that a
 * group would like, padding included, and Arrange places the children in the room that the box
 * really has; both start from a fresh Items list, so nothing is cached between them. Axis 0 is
 * horizontal and axis 1 vertical. Heights are measured for a given width, so widths have to be
 * settled first. Setters only mark the box dirty.
 */
#include "engine/ui/LayoutGroup.h"

#include <numeric>

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);

namespace {

float Sum(const std::vector<float>& values) {
    return std::accumulate(values.begin(), values.end(), 0.f);
}

}  // namespace

// The width comes with the margins included and the box is measured without them: at 100 with
// margins of 10 on both sides, the box is asked for its size at 80, and the margins are added back
// to the result.
float LayoutGroup::Item::Measure(int axis, float width) const {
    const Vec2 margins = box->margin.Total();
    return box->Measure(axis, width - margins.x) + margins[axis];
}

float LayoutGroup::Item::Least(int axis) const {
    return box->minSize[axis] + box->margin.Total()[axis];
}

bool LayoutGroup::Item::HasOwnLength(int axis) const {
    return IsRigid(axis) || box->length[axis].fits;
}

// A box that Limit keeps smaller than its cell is centred in it: 60 wide in a room of 100, it
// starts 20 in.
void LayoutGroup::Item::Place(const Rect& cell) const {
    const Rect room = box->margin.Shrink(cell);
    const Vec2 half = Vec2{box->Limit(0, room.width), box->Limit(1, room.height)} / 2;
    box->Place({room.Center().x - half.x, room.Center().y - half.y, half.x * 2, half.y * 2});
}

void LayoutGroup::SetSpacing(float pixels) {
    spacing = {pixels, pixels};
    box().MarkDirty();
}

void LayoutGroup::SetJustify(Align value) {
    justify = value;
    box().MarkDirty();
}

void LayoutGroup::OnAttached() {
    UiComponent::OnAttached();
    box().group = this;
}

void LayoutGroup::Bind(Binder& bind) {
    bind.Value("padding", padding);
    bind.Value("spacing", spacing);
    bind.Value("justify", justify);
    bind.Value("align", align);
}

std::vector<LayoutGroup::Item> LayoutGroup::Items() const {
    std::vector<Item> items;
    for (const auto& child : node().ChildList()) {
        Box* box = child->PeekBox();
        if (box && child->IsActiveSelf() && !box->floats) items.emplace_back(*box);
    }
    return items;
}

// Stretch counts as Center here, so a child that keeps its own length in a stretching group sits
// in the middle. A negative spare moves the start out past the edge.
float LayoutGroup::Lead(Align align, float spare) {
    return align == Align::Start ? 0 : align == Align::End ? spare : spare / 2;
}

float LinearGroup::Gaps(size_t count) const {
    // Without the check for 0, the unsigned subtraction would wrap around to a huge count.
    return count == 0 ? 0 : spacing[direction] * static_cast<float>(count - 1);
}

// Only a child without a length of its own is stretched. One with a fixed length keeps it even if
// it sticks out; the others are cut to the room.
float LinearGroup::AcrossLength(const Item& item, float room, float width) const {
    const int across = 1 - direction;
    if (align == Align::Stretch && !item.HasOwnLength(across)) return room;
    const float wanted = item.Measure(across, width);
    return item.IsRigid(across) ? wanted : std::min(wanted, room);
}

// Growing children start from their least length and the others from their measured one; then the
// spare room is dealt out. With a room of 300, gaps of 20, a fixed 100, a child with grow 1 and
// least 20, and one with grow 3 and least 0, 160 is spare, and the lengths become 100, 60 and 120.
std::vector<float> LinearGroup::Distribute(const std::vector<Item>& items, float room, float width) const {
    std::vector<float> lengths;
    std::vector<float> shares;
    for (const Item& item : items) {
        // In a column the length is a height, which can depend on the width that the child will
        // get.
        const float itemWidth = direction == 0 ? 0 : AcrossLength(item, width, 0);
        lengths.push_back(item.Grow() > 0 ? item.Least(direction) : item.Measure(direction, itemWidth));
    }
    const float spare = room - Gaps(items.size()) - Sum(lengths);
    for (size_t index = 0; index < items.size(); ++index) {
        const Item& item = items[index];
        // When room is lacking, each share is what a child can lose before it reaches its least
        // length. If 30 is missing and two children can lose 40 and 20, they lose 20 and 10.
        shares.push_back(spare >= 0                ? item.Grow()
                         : item.IsRigid(direction) ? 0
                                                   : lengths[index] - item.Least(direction));
    }
    if (const float total = Sum(shares); total > 0) {
        // Shrinking stops once every child that gives way is at its least length; what still does
        // not fit sticks out.
        const float change = spare >= 0 ? spare : std::max(spare, -total);
        for (size_t index = 0; index < items.size(); ++index) lengths[index] += change * shares[index] / total;
    }
    return lengths;
}

float LinearGroup::Measure(int axis, float width) const {
    const auto items = Items();
    const float innerWidth = width - padding.Total().x;
    // A row's height depends on how its children wrap, so they first get the widths that Arrange
    // would give them.
    const auto rowWidths = axis == 1 && direction == 0 ? Distribute(items, innerWidth, 0) : std::vector<float>();
    float total = axis == direction ? Gaps(items.size()) : 0;
    for (size_t index = 0; index < items.size(); ++index) {
        const float itemWidth = axis == 0        ? 0
                                : direction == 0 ? rowWidths[index]
                                                 : AcrossLength(items[index], innerWidth, 0);
        const float length = items[index].Measure(axis, itemWidth);
        total = axis == direction ? total + length : std::max(total, length);
    }
    return total + padding.Total()[axis];
}

void LinearGroup::Arrange() {
    const auto items = Items();
    const int across = 1 - direction;
    const Rect inner = padding.Shrink(box().LocalRect());
    const Vec2 room = inner.Size();
    const auto lengths = Distribute(items, room[direction], room.x);

    // Measured from the top left corner, rightwards and downwards.
    Vec2 lead;
    // When a growing child has taken up the spare room, nothing is left here and justify has no
    // effect.
    lead[direction] = Lead(justify, room[direction] - Sum(lengths) - Gaps(items.size()));
    for (size_t index = 0; index < items.size(); ++index) {
        Vec2 size;
        size[direction] = lengths[index];
        // In a row, the length just dealt out is the width at which the child's height is
        // measured.
        size[across] = AcrossLength(items[index], room[across], lengths[index]);
        lead[across] = Lead(align, room[across] - size[across]);
        // The y axis points up, so the lead from the top and the height are both subtracted to get
        // the bottom edge.
        items[index].Place({inner.x + lead.x, inner.Max().y - lead.y - size.y, size.x, size.y});
        lead[direction] += lengths[index] + spacing[direction];
    }
}

void Grid::Bind(Binder& bind) {
    LayoutGroup::Bind(bind);
    bind.Value("columns", columns);
    bind.Value("cellWidth", cellWidth);
    bind.Value("cellHeight", cellHeight);
}

void Grid::SetColumns(int count) {
    columns = count;
    box().MarkDirty();
}

float Grid::CellWidth(float width) const {
    // One spacing is added before dividing, since n cells have n - 1 gaps. A width of 320 without
    // padding, with spacing 10 and 3 columns, gives 330 / 3 - 10 = 100.
    return cellWidth.value_or((width - padding.Total().x + spacing.x) / static_cast<float>(ColumnCount()) - spacing.x);
}

std::span<const LayoutGroup::Item> Grid::RowAt(const std::vector<Item>& items, size_t first) const {
    // The last row may be short: of 7 items in 3 columns, the row that starts at 6 has one.
    return std::span(items).subspan(first, std::min(ColumnCount(), items.size() - first));
}

float Grid::RowHeight(std::span<const Item> row, float width) const {
    if (cellHeight) return *cellHeight;
    float height = 0;
    for (const Item& item : row) height = std::max(height, item.Measure(1, CellWidth(width)));
    return height;
}

float Grid::Measure(int axis, float width) const {
    const auto items = Items();
    float total = 0;
    if (axis == 0) {
        float widest = 0;
        for (const Item& item : items) widest = std::max(widest, item.Measure(0, 0));
        // Counts all columns, even when there are fewer children than that.
        total = (cellWidth.value_or(widest) + spacing.x) * static_cast<float>(ColumnCount());
    } else {
        for (size_t first = 0; first < items.size(); first += ColumnCount()) {
            total += RowHeight(RowAt(items, first), width) + spacing.y;
        }
    }
    // Each cell or row brought one spacing along, so the last is taken off again. The floor of 0
    // covers a grid without children, whose height would otherwise fall below its padding.
    return std::max(total - spacing[axis], 0.f) + padding.Total()[axis];
}

void Grid::Arrange() {
    const auto items = Items();
    const Rect outer = box().LocalRect();
    const Rect inner = padding.Shrink(outer);
    const float width = CellWidth(outer.width);
    float top = inner.Max().y;
    for (size_t first = 0; first < items.size(); first += ColumnCount()) {
        const auto row = RowAt(items, first);
        const float height = RowHeight(row, outer.width);
        // Only the cells that this row has are counted. Two cells of 100 with spacing 10 in a
        // width of 320 leave 330 - 220 = 110, so with End they begin 110 in.
        float left =
            inner.x + Lead(justify, inner.width + spacing.x - (width + spacing.x) * static_cast<float>(row.size()));
        for (const Item& item : row) {
            const Vec2 size{item.IsRigid(0) ? item.Measure(0, 0) : width,
                            item.IsRigid(1) ? item.Measure(1, width) : height};
            // Centres the child in its cell; one 30 high in a row of 50 has its bottom 40 below
            // the row's top.
            item.Place({left + (width - size.x) / 2, top - (height + size.y) / 2, size.x, size.y});
            left += width + spacing.x;
        }
        top -= height + spacing.y;
    }
}
