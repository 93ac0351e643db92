#pragma once

#include "engine/scene/component.h"

#include <optional>

// Interface space has x to the right and y up. A canvas scales its units to the screen, so that the world position of
// a widget's transform is in pixels from the bottom left.
namespace bw {

/// Points of a rectangle, as fractions of its size.
namespace anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
} // namespace anchor

struct Insets {
    float left = 0, top = 0, right = 0, bottom = 0;

    static constexpr Insets All(float inset) { return {inset, inset, inset, inset}; }
    static constexpr Insets Symmetric(float sides, float ends) { return {sides, ends, sides, ends}; }
    /// At the left for axis 0, at the bottom for axis 1.
    constexpr float low(int axis) const { return axis == 0 ? left : bottom; }
    constexpr float total(int axis) const { return axis == 0 ? left + right : top + bottom; }
};

/// A rectangle that is anchored in its parent's. The object's transform lies at its pivot, and may be moved, turned
/// and scaled like any other. Siblings are drawn in order, so the last one is on top.
class WidgetRect : public Component {
public:
    /// Raised by the layout pass, when the size is not what it was.
    Event<> onResized;

    // Placing. These chain.

    /// Puts the same point of this rectangle on that point of the parent's, and moves it by `offset`.
    WidgetRect& Pin(Vec2 point, Vec2 offset, Vec2 size);
    /// Covers the parent.
    WidgetRect& Fill(Insets insets = {});
    /// Covers the part of the parent between two fractional corners. Where they coincide, negative insets give a size.
    WidgetRect& Span(Vec2 min, Vec2 max, Insets insets = {});
    /// Takes the width or the height that its text or its layout group asks for.
    WidgetRect& FitContent(bool width, bool height);
    /// In a layout group, 0 on an axis leaves that axis to the content and the group.
    WidgetRect& SetSize(Vec2 size);
    WidgetRect& SetWidth(float width) { return SetExtent(0, width); }
    WidgetRect& SetHeight(float height) { return SetExtent(1, height); }
    WidgetRect& SetAnchors(Vec2 min, Vec2 max);
    WidgetRect& SetPivot(Vec2 pivot);
    /// From the anchors to the pivot.
    WidgetRect& SetAnchoredPosition(Vec2 position);
    /// The size beyond the span of the anchors.
    WidgetRect& SetSizeDelta(Vec2 sizeDelta);

    Vec2 anchorMin() const { return anchorMin_; }
    Vec2 anchorMax() const { return anchorMax_; }
    Vec2 pivot() const { return pivot_; }
    Vec2 anchoredPosition() const;
    Vec2 sizeDelta() const { return sizeDelta_; }

    // What a layout decides holds from the end of the tick, or from `Widgets::UpdateLayout`.

    Vec2 size() const { return {Extent(0), Extent(1)}; }
    float width() const { return Extent(0); }
    float height() const { return Extent(1); }
    /// In the object's own space.
    Rect rect() const;
    /// The pixels that it covers, from the bottom left.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 pixel) const;
    bool ContainsScreenPoint(Vec2 pixel) const { return rect().Contains(ScreenToLocal(pixel)); }

    // For layout groups. Axis 0 is x and axis 1 is y.

    float Extent(int axis) const;
    /// The size that was given to it, by a `LayoutElement` or its own setters; none when it is left to the content.
    std::optional<float> FixedExtent(int axis) const;
    /// What its text or layout group asks for.
    float ContentExtent(int axis) const;
    float PreferredExtent(int axis) const;
    /// Overrides the anchors until the next layout pass. `start` counts from the parent's left or bottom edge.
    void Assign(int axis, float start, float extent) { assigned_[axis] = Slot{start, extent}; }

private:
    friend class LayoutPass;

    struct Slot {
        float start = 0, extent = 0;
    };

    bool WakesFirst() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;

    WidgetRect& SetExtent(int axis, float extent);
    WidgetRect* ParentRect() const;
    float AnchorSpan(int axis) const;
    /// Moves the transform to where the anchors or the layout put the pivot.
    void Place();

    Vec2 anchorMin_ = anchor::kCenter, anchorMax_ = anchor::kCenter, pivot_ = anchor::kCenter;
    Vec2 anchoredPosition_, sizeDelta_;
    Vec2 placedAt_; ///< What `Place` last wrote. The transform differs from it by what others have moved it since.
    Vec2 reportedSize_;
    std::array<std::optional<Slot>, 2> assigned_;
    std::array<bool, 2> fitsContent_{};
};

/// The base of the components that live on a `WidgetRect`.
class Widget : public Component {
public:
    WidgetRect& rect() const;

private:
    bool WakesFirst() const override { return true; }

    mutable Ref<WidgetRect> rect_;
};

/// A component that knows how large its object wants to be.
class ContentSize {
public:
    /// A height is asked for only once the widths are settled.
    virtual float PreferredExtent(int axis) const = 0;

protected:
    ~ContentSize() = default;
};

} // namespace bw
