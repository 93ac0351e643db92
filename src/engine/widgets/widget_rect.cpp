/*
 * Works out a rectangle's size and place from its anchors, pivot, size delta and anchored
 * position, or from the slot that a layout assigned. Setting anchors, pivot or size delta records
 * the value and invalidates the layout if it changed, whereas SetAnchoredPosition also places an
 * active rectangle at once. Extent climbs to the parent where the anchors span part of it. Place
 * writes the transform and remembers what it wrote, so that later movement by others can be told
 * apart and kept.
 */
#include "engine/widgets/widget_rect.h"

#include "engine/widgets/layout/layout_group.h"
#include "engine/widgets/widgets.h"

namespace bw {
namespace {

Vec2 Flat(Vec3 v) { return {v.x, v.y}; }

} // namespace

WidgetRect& WidgetRect::Pin(Vec2 point, Vec2 offset, Vec2 size) {
    // The position comes last because setting it places the rectangle with the anchors and pivot
    // of that moment.
    return SetAnchors(point, point).SetPivot(point).SetSizeDelta(size).SetAnchoredPosition(offset);
}

WidgetRect& WidgetRect::Fill(Insets insets) { return Span({0, 0}, {1, 1}, insets); }

WidgetRect& WidgetRect::Span(Vec2 min, Vec2 max, Insets insets) {
    // With insets of 10 left and 30 right in a parent 200 wide, delta is -40 and the width 160. At
    // pivot 0.5 the position is 10 - 20 = -10, which puts the left edge at 10. The pivot is read
    // now, so set it before calling this.
    const Vec2 delta{-insets.total(0), -insets.total(1)};
    return SetAnchors(min, max).SetSizeDelta(delta).SetAnchoredPosition(Vec2{insets.left, insets.bottom} +
                                                                        delta * pivot_);
}

WidgetRect& WidgetRect::FitContent(bool width, bool height) {
    fitsContent_ = {width, height};
    Widgets::InvalidateLayout();
    return *this;
}

WidgetRect& WidgetRect::SetSize(Vec2 size) { return SetExtent(0, size.x).SetExtent(1, size.y); }

WidgetRect& WidgetRect::SetExtent(int axis, float extent) {
    Vec2 delta = sizeDelta_;
    // Uses the parent's present size: anchors that span 100 and an extent of 150 store 50, and the
    // result still grows with the parent.
    delta[axis] = extent - AnchorSpan(axis);
    return SetSizeDelta(delta);
}

WidgetRect& WidgetRect::SetAnchors(Vec2 min, Vec2 max) {
    if (min != anchorMin_ || max != anchorMax_) Widgets::InvalidateLayout();
    anchorMin_ = min;
    anchorMax_ = max;
    return *this;
}

WidgetRect& WidgetRect::SetPivot(Vec2 pivot) {
    if (std::exchange(pivot_, pivot) != pivot) Widgets::InvalidateLayout();
    return *this;
}

WidgetRect& WidgetRect::SetSizeDelta(Vec2 sizeDelta) {
    if (std::exchange(sizeDelta_, sizeDelta) != sizeDelta) Widgets::InvalidateLayout();
    return *this;
}

WidgetRect& WidgetRect::SetAnchoredPosition(Vec2 position) {
    anchoredPosition_ = position;
    // Taking the present place as the reference drops earlier movement by others, so
    // anchoredPosition() returns exactly `position`.
    placedAt_ = Flat(transform().localPosition());
    if (activeAndEnabled()) Place();
    return *this;
}

Vec2 WidgetRect::anchoredPosition() const {
    return anchoredPosition_ + (Flat(transform().localPosition()) - placedAt_);
}

Rect WidgetRect::rect() const {
    const Vec2 extent = size();
    return {-extent.x * pivot_.x, -extent.y * pivot_.y, extent.x, extent.y};
}

Rect WidgetRect::ScreenRect() const {
    const Rect local = rect();
    // A turned rectangle yields the upright box around it, which is larger than what it covers.
    const Bounds box = Bounds::FromSize({local.center().x, local.center().y, 0}, {local.width, local.height, 0})
                           .Transformed(transform().world());
    return Rect::FromMinMax(Flat(box.min()), Flat(box.max()));
}

Vec2 WidgetRect::ScreenToLocal(Vec2 pixel) const {
    return Flat(transform().InverseTransformPoint({pixel.x, pixel.y, transform().position().z}));
}

WidgetRect* WidgetRect::ParentRect() const {
    const Ref<Object> parent = object().parent();
    return parent ? parent->Get<WidgetRect>() : nullptr;
}

float WidgetRect::AnchorSpan(int axis) const {
    const float share = anchorMax_[axis] - anchorMin_[axis];
    // Anchors that coincide need no parent, and their span is 0.
    const WidgetRect* parent = share != 0 ? ParentRect() : nullptr;
    return parent ? parent->Extent(axis) * share : 0;
}

float WidgetRect::Extent(int axis) const {
    return assigned_[axis] ? assigned_[axis]->extent : AnchorSpan(axis) + sizeDelta_[axis];
}

std::optional<float> WidgetRect::FixedExtent(int axis) const {
    const Ref<LayoutElement> element = Get<LayoutElement>();
    // A preferred size of 0 counts as given, and only a negative one falls through. The
    // rectangle's own size counts only if it is positive, its anchors coincide and it does not fit
    // its content.
    if (element && element->preferredSize()[axis] >= 0) return element->preferredSize()[axis];
    if (!fitsContent_[axis] && anchorMin_[axis] == anchorMax_[axis] && sizeDelta_[axis] > 0) return sizeDelta_[axis];
    return std::nullopt;
}

float WidgetRect::ContentExtent(int axis) const {
    const Ref<ContentSize> content = Get<ContentSize>();
    return content ? content->PreferredExtent(axis) : 0;
}

float WidgetRect::PreferredExtent(int axis) const {
    const std::optional<float> fixed = FixedExtent(axis);
    return fixed ? *fixed : ContentExtent(axis);
}

void WidgetRect::Place() {
    const WidgetRect* parent = ParentRect();
    if (!parent) return;
    // Folds in what others have moved since the last placement. It must happen before `placedAt_`
    // is overwritten below.
    anchoredPosition_ = anchoredPosition();
    const Rect room = parent->rect();
    for (int axis = 0; axis < 2; ++axis) {
        const float anchor = LerpUnclamped(anchorMin_[axis], anchorMax_[axis], pivot_[axis]);
        const std::optional<Slot>& slot = assigned_[axis];
        // The parent's space has its origin at the parent's pivot, hence the start from
        // room.min(). With a minimum of -100, a slot that starts at 20 and is 60 wide puts a
        // central pivot at -100 + 20 + 30 = -50. The anchored position is left out on an axis that
        // has a slot.
        placedAt_[axis] = room.min()[axis] + (slot ? slot->start + slot->extent * pivot_[axis]
                                                   : room.size()[axis] * anchor + anchoredPosition_[axis]);
    }
    const Vec3 position{placedAt_.x, placedAt_.y, 0};
    if (position != transform().localPosition()) transform().SetLocalPosition(position);
}

void WidgetRect::OnEnable() { Widgets::InvalidateLayout(); }
void WidgetRect::OnDisable() { Widgets::InvalidateLayout(); }

WidgetRect& Widget::rect() const {
    // Found or added on first use and then cached.
    if (!rect_) rect_ = object().GetOrAdd<WidgetRect>();
    return *rect_;
}

} // namespace bw
