/*
 * Turns the scroll axis into a clamped scale, applies it to the scroll view's content and shifts
 * the content so that it still covers the view. currentScale is the state that the steps share:
 * Zoom and the bound check change it, and scale() writes it to the scene. minScale is worked out
 * only in Recalculate, so that must run again when the view or the content changes size.
 */
#include "game/hud/map/legacy/scroll_view_zoom.h"

#include "engine/widgets/controls/scroll_view.h"
#include "game/vehicles/input/ql_input_manager.h"

namespace bw {
namespace {

Vec3 At(const Ref<Object>& marker) { return marker ? marker->transform().position() : kZero; }

/// How far the content must move along one axis so that neither of the view's edges shows past it.
float Gap(float viewLow, float contentLow, float viewHigh, float contentHigh) {
    // With a view from 0 to 100 and content from 10 to 150, the low edge shows a gap and the
    // result is 0 - 10 = -10. Content from -20 to 150 passes both edges and gives 0.
    return (viewLow < contentLow ? viewLow - contentLow : 0) + (viewHigh > contentHigh ? viewHigh - contentHigh : 0);
}

} // namespace

Ref<WidgetRect> ScrollViewZoom::Content() const {
    const Ref<ScrollView> view = Get<ScrollView>();
    return view ? view->content : nullptr;
}

void ScrollViewZoom::OnFrame() {
    // The max keeps a setting of 0 or less from making the divisor zero; the axis is then read
    // every frame.
    if (Time::Frame() % std::max(framesPerZoomRefresh, 1) != 0) return;
    const Ref<QLInputManager> input = QLInputManager::GetInstance();
    if (input) Zoom(input->GetAxis("Scroll") * zoomSpeed);
}

void ScrollViewZoom::Zoom(float increment) {
    const float before = currentScale;
    const float wanted = currentScale + increment;
    currentScale = wanted >= maxScale ? maxScale : wanted <= minScale ? minScale : wanted;
    if (currentScale == before) return;
    scale();
    // Growing about a point inside the content only pushes its edges outwards. Shrinking pulls
    // them in, so only then can a gap open.
    if (currentScale < before) SetCorrectPosition();
}

void ScrollViewZoom::scale() {
    const Ref<WidgetRect> content = Content();
    if (!content || !objectToScale) return;
    // Hung from the pivot for a moment, the content scales about it and keeps the scale when it goes back.
    const Ref<Object> parent = content->object().parent();
    content->object().SetParent(objectToScale);
    objectToScale->transform().SetLocalScale(Vec3{1, 1, 1} * currentScale);
    content->object().SetParent(parent);
}

void ScrollViewZoom::SetCorrectPosition() {
    const Ref<WidgetRect> content = Content();
    if (!content) return;
    const Vec3 viewLow = At(scrollRectDownLeft), viewHigh = At(scrollRectUpRight);
    const Vec3 contentLow = At(contentDownLeft), contentHigh = At(contentUpRight);
    content->transform().Translate({Gap(viewLow.x, contentLow.x, viewHigh.x, contentHigh.x),
                                    Gap(viewLow.y, contentLow.y, viewHigh.y, contentHigh.y), 0});
}

void ScrollViewZoom::Recalculate() {
    const Ref<WidgetRect> content = Content();
    // The larger ratio wins so that both axes are covered: a 400 by 300 view over 2048 by 2048
    // content gives max(0.195, 0.146) = 0.195 at factor 1. While a size is still zero the earlier
    // minScale stays.
    if (toCompare && content && content->width() > 0 && content->height() > 0)
        minScale = std::max(toCompare->width() / content->width(), toCompare->height() / content->height()) * factor;
    keepCurrentScaleAtBounds();
    scale();
    SetCorrectPosition();
}

void ScrollViewZoom::keepCurrentScaleAtBounds() {
    if (currentScale >= maxScale) currentScale = maxScale;
    else if (currentScale <= minScale) currentScale = minScale;
}

void ScrollViewZoom::LookAt(const Object& target) {
    const Ref<WidgetRect> content = Content();
    if (!activeAndEnabled() || !content || !target.IsWithin(content->object())) return;
    content->transform().Translate(transform().position() - target.transform().position());
    SetCorrectPosition();
}

} // namespace bw
