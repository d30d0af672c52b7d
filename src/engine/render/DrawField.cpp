/*
 * Draws a node tree in two passes: the first walks it depth first and collects the visible parts
 * with their final matrix, alpha and order, the second sorts and draws them. Sorting has to wait
 * for the whole walk, as layers and orders cut across the tree.
 */
#include <algorithm>
#include <tuple>

#include "engine/base/Numbers.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderable.h"
#include "engine/scene/Scene.h"

namespace {

/// Gathers what lies below a node and draws it in its order.
class FieldPainter {
public:
    void Gather(const Node& parent, const Matrix& toCanvas, float alpha, int groupOrder) {
        for (const auto& child : parent.ChildList()) {
            if (child->IsActive() && !child->PeekBox()) GatherNode(*child, toCanvas, alpha, groupOrder);
        }
    }

    void Draw(DrawList& list) {
        // `place` is the order of gathering, which settles ties that an unstable sort would leave
        // open; at the same place a rim goes before a fill.
        std::ranges::sort(items, {},
                          [](const Item& item) { return std::tuple(item.layer, item.order, item.place, !item.isRim); });
        for (const Item& item : items) {
            (item.renderable->*(item.isRim ? &Renderable::DrawRim : &Renderable::Draw))(list, item.toCanvas,
                                                                                        item.alpha);
        }
    }

private:
    struct Item {
        SortingLayer layer;
        int order;
        size_t place;
        bool isRim;
        const Renderable* renderable;
        Matrix toCanvas;
        float alpha;
    };

    void GatherNode(const Node& node, const Matrix& parentToCanvas, float alpha, int groupOrder) {
        const Pose& pose = node.CurrentPose();
        alpha *= pose.alpha;
        if (alpha <= 0) return;
        const Matrix toCanvas = parentToCanvas * node.LocalMatrix();
        const SortingGroup* group = node.Peek<SortingGroup>();
        // A nested group replaces the order of the one around it; the two are not added.
        if (group) groupOrder = group->order;

        const size_t first = items.size();
        for (const auto& component : node.Components()) {
            const auto* part = dynamic_cast<const Renderable*>(component.get());
            if (!part || !part->IsActive()) continue;
            // With an order of 1, a shift of 2 and a group order of 10 this gives 13, or 3 for a
            // part that ignores its group.
            const int order = part->order + RoundToInt(pose.orderShift) + (part->ignoresGroup ? 0 : groupOrder);
            if (part->HasRim()) items.push_back({part->layer, order, items.size(), true, part, toCanvas, alpha});
            items.push_back({part->layer, order, items.size(), false, part, toCanvas, alpha});
        }
        Gather(node, toCanvas, alpha, groupOrder);
        // The walk is depth first, so everything from `first` on belongs to this node or lies
        // below it, but only once its children have been gathered.
        if (group) SinkRims(first);
    }

    void SinkRims(size_t first) {
        const std::span<Item> group = std::span(items).subspan(first);
        for (Item& rim : group) {
            if (!rim.isRim) continue;
            // Sharing the group's first place puts the rim ahead of all fills of its order. With
            // fills at 3 and 5 in one layer, both rims sink to 3 and are drawn before either fill,
            // so no rim crosses a neighbour.
            rim.place = first;
            for (const Item& other : group) {
                const bool sharesBand = other.layer == rim.layer && !other.renderable->ignoresGroup;
                if (sharesBand) rim.order = std::min(rim.order, other.order);
            }
        }
    }

    std::vector<Item> items;
};

}  // namespace

void DrawField(DrawList& list) {
    DrawRenderables(list, Scene::Get().Root(), Camera::View(), 1);
}

// The parent's own parts and pose are left out, so `toCanvas` has to map from the parent's space
// and `alpha` has to include its fading.
void DrawRenderables(DrawList& list, const Node& parent, const Matrix& toCanvas, float alpha) {
    FieldPainter painter;
    painter.Gather(parent, toCanvas, alpha, 0);
    painter.Draw(list);
}
