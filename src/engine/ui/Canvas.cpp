/*
 * Draws, finds and lists boxes through one shared walk, `UiWalk::All`, which first settles the
 * layout and then goes from the backmost canvas to the front, parents before children. Each node
 * works on its own copy of its parent's view, with matrix, clip, tint and input switch, so
 * siblings do not affect one another. Drawing passes a `DrawList`; the queries pass none and,
 * where they want the frontmost box, let later visits overwrite earlier ones.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Button.h"

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);

namespace {

/// In the order of activation.
std::vector<Canvas*> activeCanvases;

}  // namespace

/// Visits the active boxes of all canvases from back to front.
class UiWalk {
public:
    /// What a box inherits from those above it.
    struct View {
        Matrix toCanvas;
        Rect clip = Rect::Between({}, kCanvasSize);
        Color tint;
        bool takesInput = true;

        Rect VisiblePart(const Box& box) const { return toCanvas.Bounds(box.LocalRect()).Intersection(clip); }
    };
    using Visit = FunctionRef<void(Box&, const View&)>;

    /// With a list, the walk also applies the controls' looks and the clips to it.
    static void All(Visit visit, DrawList* list = nullptr) {
        Box::LayoutNow();
        // Sorting a copy leaves the list in order of activation, which has to decide ties even
        // after an `order` changes.
        auto canvases = activeCanvases;
        std::ranges::stable_sort(canvases, {}, &Canvas::order);
        for (Canvas* canvas : canvases) {
            const Node* parent = canvas->node().PeekParent();
            // Only the matrix is taken from above a canvas; fades, clips and input switches there
            // do not reach it.
            UiWalk{visit, list}.Enter(canvas->node(), {parent ? parent->WorldMatrix() : Matrix{}});
        }
    }

    static const Graphic* GraphicOf(const Box& box) {
        return box.graphic && box.graphic->IsEnabled() ? box.graphic : nullptr;
    }
    // A control that is not interactable still counts, so the tap does not pass to what lies
    // behind.
    static bool TakesTaps(const Box& box) { return box.blocks || (box.control && box.control->IsEnabled()); }

    Visit visit;
    DrawList* list;

private:
    void Enter(const Node& node, View view) const {
        Box* box = node.PeekBox();
        view.toCanvas = view.toCanvas * node.LocalMatrix();
        view.tint.a *= node.CurrentPose().alpha;
        if (box && box->fade) {
            view.tint.a *= box->fade->alpha;
            view.takesInput &= box->fade->takesInput;
        }
        // Queries go on into faded boxes, so one with zero alpha can still be hit or found by its
        // tag.
        if (list && view.tint.a <= 0) return;
        // Applied before the visit, so it reaches the box and its descendants. Queries leave it
        // out, so a held button sinks without moving its touch area.
        if (list && box && box->control) box->control->Restyle(view.toCanvas, view.tint);
        const bool isLayer = list && box && box->isLayer;
        if (isLayer) list->BeginLayer(&node);
        if (box) visit(*box, view);
        EnterChildren(node, view);
        if (isLayer) list->EndLayer();
    }

    void EnterChildren(const Node& node, View view) const {
        const Box* box = node.PeekBox();
        const bool clips = box && box->clips;
        // Narrowed only after the box's own visit, so a box does not cut its own graphic.
        if (clips) view.clip = view.VisiblePart(*box);
        if (view.clip.IsEmpty()) return;
        if (clips && list) list->PushClip(view.clip);
        for (const auto& child : node.ChildList()) {
            // A nested canvas is skipped here because `All` enters it by itself.
            if (child->IsActive() && !(child->PeekBox() && child->PeekBox()->isCanvas)) Enter(*child, view);
        }
        if (clips && list) list->PopClip();
    }
};

void Canvas::OnAttached() {
    UiComponent::OnAttached();
    box().isCanvas = true;
}

void Canvas::Bind(Binder& bind) {
    bind.Value("order", order);
}

void Canvas::OnActivated() {
    activeCanvases.push_back(this);
}

void Canvas::OnDeactivated() {
    std::erase(activeCanvases, this);
}

void Canvas::DrawAll(DrawList& list) {
    // A text's outline, or a text that is too long, reaches a little beyond its box.
    constexpr Insets kOverhang{-32, -32, -32, -32};
    UiWalk::All(
        [&](Box& box, const UiWalk::View& view) {
            const Graphic* graphic = UiWalk::GraphicOf(box);
            if (!graphic || kOverhang.Shrink(view.VisiblePart(box)).IsEmpty()) return;
            Log::Contain([&] { graphic->Draw(list, view.toCanvas, view.tint); });
        },
        &list);
}

Handle<Node> Canvas::HitTest(Vec2 point) {
    Node* front = nullptr;
    UiWalk::All([&](Box& box, const UiWalk::View& view) {
        if (!view.takesInput || !UiWalk::TakesTaps(box) || !view.VisiblePart(box).Contains(point)) return;
        // `VisiblePart` is an upright rectangle and too large for a turned box: at 45 degrees, a
        // 100 by 100 box has bounds about 141 wide, whose corners the local test rejects.
        const Vec2 local = view.toCanvas.Inverse() * point;
        if (box.LocalRect().Contains(local) && (!box.hitShape || box.hitShape(local))) front = &box.node();
    });
    return front;
}

Handle<Node> Canvas::FindFrontmost(std::string_view tag) {
    Node* front = nullptr;
    UiWalk::All([&](Box& box, const UiWalk::View&) {
        if (box.node().tag == tag) front = &box.node();
    });
    return front;
}

std::vector<Canvas::VisibleNode> Canvas::VisibleNodes() {
    std::vector<VisibleNode> visible;
    UiWalk::All([&](Box& box, const UiWalk::View& view) {
        const Rect rect = view.VisiblePart(box);
        if (view.tint.a > 0 && !rect.IsEmpty()) visible.push_back({&box.node(), rect});
    });
    return visible;
}

void CanvasGroup::OnAttached() {
    UiComponent::OnAttached();
    box().fade = this;
}

void CanvasGroup::Bind(Binder& bind) {
    bind.Value("alpha", alpha);
    bind.Value("takesInput", takesInput);
}
