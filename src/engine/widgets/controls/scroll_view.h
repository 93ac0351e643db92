#pragma once

#include "engine/widgets/pointer.h"
#include "engine/widgets/widget_event.h"
#include "engine/widgets/widget_rect.h"

namespace bw {

/// Moves a larger child behind its own rectangle. It wants a `ClipRect`, and a graphic to catch the pointer.
/// Disabling it stops the scrolling.
class ScrollView : public Widget, public DragHandler, public WheelHandler {
public:
    enum class Movement {
        Clamped,
        Elastic, ///< May be pulled past its ends, and springs back.
    };

    Ref<WidgetRect> content;
    Ref<WidgetRect> thumb; ///< Spans the visible share of its parent. Hidden while everything fits.
    bool horizontal = false;
    bool vertical = true;
    Movement movement = Movement::Clamped;
    Vec2 velocity; ///< Canvas units a second.
    WidgetEvent<Vec2> onValueChanged;

    /// x is 0 at the left and 1 at the right; y is 0 at the bottom and 1 at the top.
    Vec2 normalizedPosition() const;
    float horizontalPosition() const { return normalizedPosition().x; }
    float verticalPosition() const { return normalizedPosition().y; }
    /// These lay the content out first, so they may follow straight on the making of its rows.
    void SetNormalizedPosition(Vec2 position);
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }
    /// Glides there, and stops at the ends.
    void ScrollTo(Vec2 normalizedPosition);
    /// Glides just far enough to show something that lies in the content.
    void Reveal(const WidgetRect& item);
    void StopMovement();

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

protected:
    void OnLateFrame() override;
    void OnDisable() override;

private:
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    Rect ContentRect() const;
    /// By how much the content is larger than the view.
    Vec2 Range() const;
    /// How far the view's lower left corner lies from the content's.
    Vec2 Offset() const;
    Vec2 Clamped(Vec2 offset) const;
    void SetOffset(Vec2 offset);
    void SetPosition(int axis, float position);
    void Coast();
    void ShowThumb();

    std::optional<int> draggingPointer_;
    std::optional<Vec2> glideTarget_;
    Vec2 draggedInTick_;
};

/// A horizontal scroll view that comes to rest on one of its content's children, each as wide as the view.
class PagedView : public ScrollView {
public:
    WidgetEvent<int> onPageChanged;

    PagedView();

    int currentPage() const { return page_; }
    int pageCount() const { return content->object().childCount(); }
    void GoToPage(int page);
    void NextPage() { GoToPage(page_ + 1); }
    void PreviousPage() { GoToPage(page_ - 1); }

    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override { GoToPage(page_ - int(Sign(notches))); }

private:
    int page_ = 0;
};

} // namespace bw
