/*
 * Flattens the trees of all enabled canvases into one list in drawing order, and finds the topmost
 * graphic under a pixel by searching such a list from its end. On the way down, each object passes
 * its children a state of opacity, clipping and pointer blocking.
 */
#include "engine/widgets/drawn_widgets.h"

#include "engine/platform/screen.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/selectable.h"
#include "engine/widgets/graphics/graphic.h"
#include "engine/widgets/widgets.h"

namespace bw {
namespace {

void Inherit(const Widget& widget, DrawnWidget& state) {
    if (const auto* group = dynamic_cast<const WidgetGroup*>(&widget)) {
        // Opacities multiply down the tree: 0.5 inside 0.5 gives 0.25. Once a group lets pointers
        // through, no group below it can block them again.
        state.alpha *= Clamp01(group->alpha);
        state.blocksPointers &= group->blocksPointers;
    } else if (const auto* control = dynamic_cast<const Selectable*>(&widget)) {
        if (!control->interactable()) state.alpha *= control->disabledAlpha;
    } else if (dynamic_cast<const ClipRect*>(&widget)) {
        state.clip = Intersection(state.clip, widget.rect().ScreenRect());
        state.clipped = true;
    }
}

void Collect(const Object& object, DrawnWidget state, std::vector<DrawnWidget>& drawn) {
    std::vector<Widget*> widgets;
    for (Component* component : object.componentsView())
        if (auto* widget = dynamic_cast<Widget*>(component); widget && widget->enabled()) widgets.push_back(widget);

    // All widgets of the object change the state before the first entry is made, so a group or
    // clip also affects a graphic that precedes it on the same object.
    for (const Widget* widget : widgets) Inherit(*widget, state);
    for (Widget* widget : widgets) {
        DrawnWidget entry = state;
        entry.graphic = dynamic_cast<Graphic*>(widget);
        entry.control = dynamic_cast<Selectable*>(widget);
        if (entry.graphic || entry.control) drawn.push_back(entry);
    }
    // Children follow their parent and are drawn over it. Each gets its own copy of the state, so
    // siblings do not affect one another.
    for (const Object* child : object.childrenView())
        if (child->activeSelf()) Collect(*child, state, drawn);
}

} // namespace

std::vector<DrawnWidget> CollectDrawnWidgets() {
    // The clips are taken from screen rectangles, so the layout has to be current first.
    Widgets::UpdateLayout();
    std::vector<DrawnWidget> drawn;
    for (const Ref<Canvas> canvas : Canvas::BackToFront())
        Collect(canvas->object(), {.canvasScale = canvas->scaleFactor(), .clip = Rect::FromMinMax({}, Screen::size())},
                drawn);
    return drawn;
}

Ref<Object> TopmostAt(const std::vector<DrawnWidget>& widgets, Vec2 pixel) {
    for (auto widget = widgets.rbegin(); widget != widgets.rend(); ++widget) {
        // A control without a graphic of its own cannot be hit, though it has an entry in the
        // list.
        if (!widget->graphic || !widget->graphic->takesPointers || !widget->blocksPointers) continue;
        if (widget->clip.Contains(pixel) && widget->graphic->rect().ContainsScreenPoint(pixel))
            return widget->graphic->object();
    }
    return {};
}

Rect Intersection(const Rect& a, const Rect& b) {
    const Vec2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
    // Rectangles that do not meet get a size of 0: spans 0 to 10 and 20 to 30 would otherwise give
    // 10 - 20 = -10.
    return {min.x, min.y, std::max(std::min(a.max().x, b.max().x) - min.x, 0.0f),
            std::max(std::min(a.max().y, b.max().y) - min.y, 0.0f)};
}

} // namespace bw
