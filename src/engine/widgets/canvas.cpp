/*
 * Fits each canvas to the screen and lists the enabled ones in drawing order. Enabling a canvas
 * adds it to the shared list, fits it and marks the layout as out of date; disabling takes it off
 * the list.
 */
#include "engine/widgets/canvas.h"

#include "engine/platform/screen.h"
#include "engine/widgets/widgets.h"

namespace bw {

RefList<Canvas> Canvas::BackToFront() {
    RefList<Canvas> canvases = live->Alive();
    // Pairs compare by sort order first. Distances 100 and 50 become -100 and -50, so the nearer
    // canvas comes last and lies on top.
    std::ranges::stable_sort(canvases, {}, [](Ref<Canvas> c) { return std::pair(c->sortOrder, -c->planeDistance); });
    return canvases;
}

float Canvas::scaleFactor() const {
    // The smaller ratio wins: 1920x720 pixels against 1280x720 gives min(1.5, 1) = 1, and the
    // canvas becomes 1920x720 units.
    return std::min(Screen::size().x / referenceSize.x, Screen::size().y / referenceSize.y);
}

void Canvas::FitToScreen() {
    const float scale = scaleFactor();
    const Vec2 origin = Screen::size() * rect().pivot();
    rect().SetSizeDelta(Screen::size() / scale);
    if (transform().localScale() != kOne * scale) transform().SetLocalScale(kOne * scale);
    if (transform().localPosition() != Vec3{origin.x, origin.y, 0})
        transform().SetLocalPosition({origin.x, origin.y, 0});
}

void Canvas::OnEnable() {
    live->Add(this);
    FitToScreen();
    Widgets::InvalidateLayout();
}

void Canvas::OnDisable() { live->Remove(this); }

void SafeArea::Fit() {
    const Rect area = Screen::safeArea();
    rect().SetAnchors(area.min(), area.max()).SetSizeDelta({});
}

} // namespace bw
