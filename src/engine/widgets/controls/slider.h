#pragma once

#include "engine/widgets/controls/selectable.h"

namespace bw {

/// A value in a range. One that is not interactable serves as a progress bar.
class Slider : public Selectable, public DragHandler {
public:
    Ref<WidgetRect> fill;   ///< Spans its parent from the start to the value.
    Ref<WidgetRect> handle; ///< Is anchored at the value, in its parent.
    bool vertical = false;
    bool wholeNumbers = false;
    WidgetEvent<float> onValueChanged;

    float value() const { return value_; }
    /// Clamps. Raises `onValueChanged` on a real change.
    void SetValue(float value) { Set(value, true); }
    void SetValueSilently(float value) { Set(value, false); }
    float normalizedValue() const { return InverseLerp(min_, max_, value_); }
    void SetNormalizedValue(float share) { SetValue(Lerp(min_, max_, share)); }
    float minValue() const { return min_; }
    float maxValue() const { return max_; }
    /// Brings the value into the new range.
    void SetRange(float min, float max);

    bool Nudge(Vec2 direction) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool DragsAtOnce() const override { return true; }

protected:
    void OnEnable() override { ShowValue(); }

private:
    int axis() const { return vertical ? 1 : 0; }
    void Set(float value, bool notify);
    void ShowValue();

    float min_ = 0, max_ = 1, value_ = 0;
};

} // namespace bw
