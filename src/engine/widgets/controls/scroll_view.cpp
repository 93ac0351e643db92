/*
 * Scrolls content by moving it against the view, with an offset measured between their lower left
 * corners. Drags set the offset directly, while the wheel, `ScrollTo` and `Reveal` only store a
 * glide target. Each late frame then does one thing: it measures the drag's speed, glides, or
 * coasts, in that order of precedence. Movement passes through `SetOffset`, which raises the
 * change. The paged view builds on this by gliding to a whole page when a drag ends.
 */
#include "engine/widgets/controls/scroll_view.h"

#include "engine/widgets/widgets.h"

namespace bw {
namespace {

constexpr float kWheelStep = 90;       ///< Canvas units a notch.
constexpr float kRevealMargin = 12;    ///< Canvas units.
constexpr float kGlideShare = 0.22f;   ///< Of the remaining way, each tick.
constexpr float kCoastDecay = 0.94f;   ///< Each tick.
constexpr float kSlowestCoast = 5;     ///< Canvas units a second.
constexpr float kOverpullShare = 0.4f; ///< Of the finger's movement, past an elastic end.
constexpr float kFlickSeconds = 0.15f; ///< How far ahead a flick carries a paged view.

} // namespace

Rect ScrollView::ContentRect() const {
    const Vec3 position = content->transform().localPosition(), scale = content->transform().localScale();
    // Applies the content's scale and position but no rotation, which brings its corners into the
    // view's units.
    const auto toView = [&](Vec2 p) { return Vec2{position.x + p.x * scale.x, position.y + p.y * scale.y}; };
    return Rect::FromMinMax(toView(content->rect().min()), toView(content->rect().max()));
}

Vec2 ScrollView::Range() const { return ContentRect().size() - rect().size(); }
Vec2 ScrollView::Offset() const { return rect().rect().min() - ContentRect().min(); }

Vec2 ScrollView::Clamped(Vec2 offset) const {
    // Content that is too small to scroll rests at the top left.
    const Vec2 range = Range();
    // A view 100 high over content of 300 allows offsets from 0 to 200. With content of 60 the
    // range is -40 and both limits are -40, which puts the tops together.
    return {horizontal ? Clamp(offset.x, 0, std::max(range.x, 0.0f)) : offset.x,
            vertical ? Clamp(offset.y, std::min(range.y, 0.0f), range.y) : offset.y};
}

void ScrollView::SetOffset(Vec2 offset) {
    // The content moves opposite to the offset: going from 0 to 50 shifts it by -50.
    Vec2 shift = Offset() - offset;
    for (int axis = 0; axis < 2; ++axis)
        if (!Scrolls(axis) || std::abs(shift[axis]) < 0.001f) shift[axis] = 0;
    if (shift == Vec2{}) return;
    content->SetAnchoredPosition(content->anchoredPosition() + shift);
    onValueChanged.Raise(normalizedPosition());
}

Vec2 ScrollView::normalizedPosition() const {
    const Vec2 offset = Offset(), range = Range();
    // An axis on which everything fits reports 0, which also avoids dividing by zero.
    return {range.x > 0 ? offset.x / range.x : 0, range.y > 0 ? offset.y / range.y : 0};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    for (int axis = 0; axis < 2; ++axis) SetPosition(axis, position[axis]);
}

void ScrollView::SetPosition(int axis, float position) {
    Widgets::UpdateLayout();
    // A glide left running would pull the view away again in the next late frame.
    StopMovement();
    Vec2 offset = Offset();
    offset[axis] = Range()[axis] * position;
    SetOffset(Clamped(offset));
}

void ScrollView::ScrollTo(Vec2 normalizedPosition) {
    Widgets::UpdateLayout();
    // Stored without clamping; the late frame clamps it against the range of that moment.
    glideTarget_ = Range() * normalizedPosition;
}

void ScrollView::Reveal(const WidgetRect& item) {
    Widgets::UpdateLayout();
    const Rect view = rect().rect(), onScreen = item.ScreenRect();
    const Vec2 low = rect().ScreenToLocal(onScreen.min()), high = rect().ScreenToLocal(onScreen.max());
    Vec2 offset = Offset();
    for (int axis = 0; axis < 2; ++axis) {
        // With a view from 0 to 100, an item from 120 to 140 gives above = 140 + 12 - 100 = 52,
        // and one from -30 to -10 gives below = -42. An item already inside the margins gives 0
        // for both. If one sticks out at both ends, its upper or right edge wins.
        const float below = std::min(low[axis] - kRevealMargin - view.min()[axis], 0.0f);
        const float above = std::max(high[axis] + kRevealMargin - view.max()[axis], 0.0f);
        if (Scrolls(axis)) offset[axis] += above > 0 ? above : below;
    }
    glideTarget_ = offset;
}

void ScrollView::StopMovement() {
    velocity = {};
    glideTarget_.reset();
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    // The first pointer keeps the drag until it ends; others are ignored.
    if (draggingPointer_) return;
    draggingPointer_ = event.pointerId;
    StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (draggingPointer_ != event.pointerId) return;
    // Converting both ends of the movement turns pixels into the view's own units.
    const Vec2 moved = rect().ScreenToLocal(event.position) - rect().ScreenToLocal(event.position - event.delta);
    // Summed up, since several drag events can fall between two late frames, which take the total
    // for the velocity.
    draggedInTick_ += moved;
    const Vec2 wanted = Offset() - moved;
    if (movement == Movement::Clamped) return SetOffset(Clamped(wanted));
    // Past an elastic end the content lags behind the finger: a movement of 10 shifts it by 4.
    SetOffset(Near(Clamped(wanted), wanted) ? wanted : Offset() - moved * kOverpullShare);
}

void ScrollView::OnEndDrag(const PointerEvent& event) {
    if (draggingPointer_ == event.pointerId) draggingPointer_.reset();
}

void ScrollView::OnWheel(float notches) {
    const Vec2 step = vertical ? Vec2{0, notches} : Vec2{-notches, 0};
    // Starts from a pending target, so quick notches add up: two from offset 0 aim at 180.
    // Clamping here keeps turns past the end from piling up.
    glideTarget_ = Clamped(glideTarget_.value_or(Offset()) + step * kWheelStep);
}

void ScrollView::OnLateFrame() {
    if (!content) return;
    Widgets::UpdateLayout();
    if (draggingPointer_) {
        // Blends in 40% of the latest speed, so one uneven tick does not decide a flick, and a
        // finger that rests lets the velocity die away.
        velocity = Lerp(velocity, std::exchange(draggedInTick_, {}) / Time::kTick, 0.4f);
    } else if (glideTarget_) {
        const Vec2 offset = Offset(), target = Clamped(*glideTarget_);
        // A glide covers a share of what remains and would never quite end, hence the half unit.
        // An axis that does not scroll is left out, as `SetOffset` would never bring it closer.
        const bool arrives = (!horizontal || std::abs(target.x - offset.x) < 0.5f) &&
                             (!vertical || std::abs(target.y - offset.y) < 0.5f);
        if (arrives) StopMovement();
        SetOffset(arrives ? target : Lerp(offset, target, kGlideShare));
    } else {
        Coast();
    }
    ShowThumb();
}

void ScrollView::Coast() {
    // Also runs without any velocity, since this is what brings an overpulled view back.
    velocity = Length(velocity) > kSlowestCoast ? velocity * kCoastDecay : Vec2{};
    const Vec2 wanted = Offset() - velocity * Time::kTick;
    const Vec2 allowed = Clamped(wanted);
    for (int axis = 0; axis < 2; ++axis)
        if (allowed[axis] != wanted[axis]) velocity[axis] = 0;
    // Elastic content gives up 22% of its overpull each tick: 50 units too far become 39.
    SetOffset(movement == Movement::Elastic ? Lerp(wanted, allowed, kGlideShare) : allowed);
}

void ScrollView::ShowThumb() {
    if (!thumb) return;
    const int axis = vertical ? 1 : 0;
    const float share = DivideOrZero(rect().Extent(axis), ContentRect().size()[axis]);
    thumb->object().SetActive(Range()[axis] > 1);
    Vec2 from{0, 0}, to{1, 1};
    // With a view of 100 over content of 400 the share is 0.25, so the thumb runs from 0 to 0.25
    // at one end and from 0.75 to 1 at the other. Clamping keeps it on its track during an
    // overpull.
    from[axis] = Clamp01(normalizedPosition()[axis]) * (1 - share);
    to[axis] = from[axis] + share;
    thumb->SetAnchors(from, to);
}

void ScrollView::OnDisable() {
    draggingPointer_.reset();
    StopMovement();
}

PagedView::PagedView() {
    horizontal = true;
    vertical = false;
    movement = Movement::Elastic;
}

void PagedView::GoToPage(int page) {
    const int last = std::max(pageCount() - 1, 0);
    page = Clamp(page, 0, last);
    // Glides even when the page stays the same, which returns the view after a short drag. Page 2
    // of 5 is at 2 / 4 = 0.5.
    ScrollTo({DivideOrZero(float(page), float(last)), 0});
    if (std::exchange(page_, page) != page) onPageChanged.Raise(page);
}

void PagedView::OnEndDrag(const PointerEvent& event) {
    ScrollView::OnEndDrag(event);
    // Content moving left has a negative velocity and leads to a later page. In a view 1000 wide,
    // -2000 adds 0.3, so a release at 1.25 pages gives 1.55 and lands on page 2. The cap lets a
    // flick add no more than half a page.
    const float flickedPages = Clamp(DivideOrZero(-velocity.x * kFlickSeconds, rect().width()), -0.5f, 0.5f);
    GoToPage(RoundToInt(horizontalPosition() * float(pageCount() - 1) + flickedPages));
}

} // namespace bw
