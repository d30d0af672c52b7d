#pragma once

#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/ui/Graphic.h"

/// Places its active children, except those marked `float`, and prefers the size that they need.
class LayoutGroup : public UiComponent {
public:
    enum class Align { Start, Center, End, Stretch };
    BOOST_DESCRIBE_NESTED_ENUM(Align, Start, Center, End, Stretch)

    void Bind(Binder& bind) override;

    void SetSpacing(float pixels);
    /// Where the children go along the group's direction; in a grid, where a row goes that has room to spare.
    void SetJustify(Align value);

    virtual float Measure(int axis, float width) const = 0;
    virtual void Arrange() = 0;

protected:
    /// What a group may know of a child; lengths include its margin.
    class Item {
    public:
        explicit Item(Box& box) : box(&box) {}
        float Measure(int axis, float width) const;
        float Least(int axis) const;
        bool HasOwnLength(int axis) const;
        /// True when its length was given as a number.
        bool IsRigid(int axis) const { return box->length[axis].pixels.has_value(); }
        float Grow() const { return box->grow; }
        void Place(const Rect& cell) const;

    private:
        Box* box;
    };

    void OnAttached() override;
    std::vector<Item> Items() const;
    /// How far from the start something lies that leaves `spare` room.
    static float Lead(Align align, float spare);

    Insets padding;
    Vec2 spacing;
    /// Where the children go along the group's direction, and across it.
    Align justify = Align::Start;
    Align align = Align::Stretch;
};

/// Children side by side or one below the other. Those with `grow` share the room that the others leave; when there
/// is too little, those without a fixed length give way.
class LinearGroup : public LayoutGroup {
public:
    float Measure(int axis, float width) const override;
    void Arrange() override;

protected:
    explicit LinearGroup(int direction) : direction(direction) {}

private:
    std::vector<float> Distribute(const std::vector<Item>& items, float room, float width) const;
    float AcrossLength(const Item& item, float room, float width) const;
    float Gaps(size_t count) const;

    int direction;
};

class Row : public LinearGroup {
public:
    Row() : LinearGroup(0) {}
};

class Column : public LinearGroup {
public:
    Column() : LinearGroup(1) {}
};

/// Rows of `columns` equal cells, filled from the top left. Without `cellWidth` the cells share the width; without
/// `cellHeight` a row is as high as its highest child.
class Grid : public LayoutGroup {
public:
    void Bind(Binder& bind) override;
    float Measure(int axis, float width) const override;
    void Arrange() override;

    void SetColumns(int count);

private:
    float CellWidth(float width) const;
    float RowHeight(std::span<const Item> row, float width) const;
    std::span<const Item> RowAt(const std::vector<Item>& items, size_t first) const;
    size_t ColumnCount() const { return std::max(columns, 1); }

    int columns = 1;
    std::optional<float> cellWidth;
    std::optional<float> cellHeight;
};
