/*
 * Lays out the canvases when something has marked the layout as stale or the screen has changed
 * size. `Widgets::UpdateLayout` runs one `LayoutPass` over them from back to front, and the pass
 * collects the rectangles whose size has changed. `onResized` is raised only after all canvases
 * are placed, so that listeners start from finished sizes.
 */
#include "engine/core/per_app.h"
#include "engine/platform/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/layout/layout_group.h"
#include "engine/widgets/widgets.h"

namespace bw {

/// Settles the widths of a tree, then its heights, which may depend on them, and then moves the transforms.
class LayoutPass {
public:
    void Run(Canvas& canvas) {
        canvas.FitToScreen();
        for (int axis = 0; axis < 2; ++axis) Size(canvas.rect(), axis);
        Place(canvas.rect());
    }

    void AnnounceResized() const {
        for (const Ref<WidgetRect> rect : resized_)
            if (rect) rect->onResized.Raise();
    }

private:
    static void ForEachChild(const WidgetRect& rect, const auto& visit) {
        for (Object* child : rect.object().childrenView())
            if (WidgetRect* childRect = child->activeSelf() ? child->Get<WidgetRect>() : nullptr) visit(*childRect);
    }

    static void Size(WidgetRect& rect, int axis) {
        // The size is held relative to the span of the anchors, so that span is taken off the
        // content's extent.
        if (rect.fitsContent_[axis]) rect.sizeDelta_[axis] = rect.ContentExtent(axis) - rect.AnchorSpan(axis);
        // Clears the last assignments before the group makes new ones; otherwise a child that it
        // no longer arranges would keep its old one.
        ForEachChild(rect, [&](WidgetRect& child) { child.assigned_[axis].reset(); });
        if (const Ref<LayoutGroup> group = rect.Get<LayoutGroup>(); group && group->enabled()) group->Arrange(axis);
        ForEachChild(rect, [&](WidgetRect& child) { Size(child, axis); });
    }

    void Place(WidgetRect& rect) {
        rect.Place();
        const Vec2 size = rect.size();
        if (std::exchange(rect.reportedSize_, size) != size) resized_.push_back(rect);
        ForEachChild(rect, [&](WidgetRect& child) { Place(child); });
    }

    RefList<WidgetRect> resized_;
};

namespace {

/// A listener of `onResized` may change the layout again. What is left after these passes waits for the next tick.
constexpr int kMaxPasses = 3;

struct LayoutState {
    bool stale = true;
    Vec2 screenSize;
};

} // namespace

void Widgets::InvalidateLayout() { PerApp<LayoutState>().stale = true; }

void Widgets::UpdateLayout() {
    LayoutState& state = PerApp<LayoutState>();
    if (std::exchange(state.screenSize, Screen::size()) != Screen::size()) state.stale = true;
    // The flag is cleared before the pass, so a listener that raises it gets another round. After
    // the third round it stays raised, as the count is tested first.
    for (int round = 0; round < kMaxPasses && std::exchange(state.stale, false); ++round) {
        LayoutPass pass;
        for (const Ref<Canvas> canvas : Canvas::BackToFront()) pass.Run(*canvas);
        pass.AnnounceResized();
    }
}

} // namespace bw
