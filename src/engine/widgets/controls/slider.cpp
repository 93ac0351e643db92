/*
 * Keeps a value within its range and shows it through the anchors of the fill and the handle. Keys
 * and drags both end in `Set`, which rounds, clamps, and then updates the display and raises the
 * event only if the value has changed.
 */
#include "engine/widgets/controls/slider.h"

namespace bw {
namespace {

constexpr float kKeySteps = 20;

} // namespace

void Slider::SetRange(float min, float max) {
    min_ = min;
    max_ = max;
    SetValue(value_);
    // `Set` stops early for an equal value, but its share may differ: 5 lies at 0.5 in 0 to 10 and
    // at 0.25 in 0 to 20.
    ShowValue();
}

void Slider::Set(float value, bool notify) {
    value = Clamp(wholeNumbers ? std::round(value) : value, min_, max_);
    if (std::exchange(value_, value) == value) return;
    ShowValue();
    if (notify) onValueChanged.Raise(value);
}

void Slider::ShowValue() {
    Vec2 from{0, 0}, to{1, 1};
    to[axis()] = normalizedValue();
    if (fill) fill->SetAnchors(from, to);
    from = anchor::kCenter;
    from[axis()] = normalizedValue();
    if (handle) handle->SetAnchors(from, from);
}

bool Slider::Nudge(Vec2 direction) {
    if (direction[axis()] == 0) return false;
    const float step = (max_ - min_) / kKeySteps;
    // In a whole-number range of 0 to 5, a step of 0.25 would be rounded away, so it is raised to
    // 1.
    SetValue(value_ + direction[axis()] * (wholeNumbers ? std::max(step, 1.0f) : step));
    return true;
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!IsHeldBy(event)) return;
    // The handle is anchored in its parent, so the pointer is measured against that same
    // rectangle.
    const WidgetRect& track = handle ? *handle->object().parent()->Get<WidgetRect>() : rect();
    const Rect range = track.rect();
    SetNormalizedValue(
        InverseLerp(range.min()[axis()], range.max()[axis()], track.ScreenToLocal(event.position)[axis()]));
}

} // namespace bw
