/*
 * Turns the tick's pointer changes into handler calls on interface objects. Update passes each
 * change to Apply, which refreshes the pointer's event and hover chain and then hands over to
 * Press, Drag or Release; afterwards Update repeats hover, and the wheel, for the mouse. The
 * record kept per pointer id carries state between changes: Press chooses who is pressed and who
 * is dragged, and Release clears both. The handlers' On... callbacks go through Deliver, which
 * reports an exception and carries on with the next handler.
 */
#include "engine/widgets/pointer_router.h"

#include "engine/core/failures.h"
#include "engine/platform/screen.h"
#include "engine/widgets/controls/selectable.h"
#include "engine/widgets/focus.h"
#include "engine/widgets/widgets.h"

namespace bw {
namespace {

/// How far a finger may wander in a tap, as a share of the screen's height.
constexpr float kDragThreshold = 0.016f;

template <class Handler>
RefList<Handler> EnabledHandlers(Ref<Object> object) {
    // A null object gives an empty list, so Deliver may be called with a receiver that was not
    // found.
    if (!object) return {};
    RefList<Handler> handlers = object->GetAll<Handler>();
    std::erase_if(handlers, [](Ref<Handler> handler) { return !handler.template As<Component>()->activeAndEnabled(); });
    return handlers;
}

// Climbs until an object has at least one enabled handler, or returns null past the root. A
// disabled handler does not stop the climb, so its parent may receive the event instead.
template <class Handler>
Ref<Object> Receiver(Ref<Object> target) {
    while (target && EnabledHandlers<Handler>(target).empty()) target = target->parent();
    return target;
}

template <class Handler, class Parameter, class Argument>
void Deliver(Ref<Object> object, void (Handler::*method)(Parameter), const Argument& argument) {
    for (const Ref<Handler> handler : EnabledHandlers<Handler>(object)) {
        try {
            // Checked for each handler, because an earlier one in the list may have destroyed it.
            if (handler) (handler.get()->*method)(argument);
        } catch (...) {
            Failures::ReportCurrentException(object ? object->Path() : "a destroyed control");
        }
    }
}

bool DragsAtOnce(Ref<Object> object) {
    return std::ranges::any_of(EnabledHandlers<DragHandler>(object),
                               [](Ref<DragHandler> h) { return h->DragsAtOnce(); });
}

} // namespace

Ref<Object> PointerRouter::PressReceiver(Ref<Object> target) { return Receiver<PressHandler>(target); }

void PointerRouter::Update() {
    for (const PointerChange& change : Input::PointerChanges()) Apply(change);

    // The screen changes under a resting mouse too.
    Pointer* mouse = pointers_.Find(Input::kMouse);
    if (!mouse) return;
    const Ref<Object> target = Widgets::HitTest(mouse->event.position);
    Hover(*mouse, target);
    if (Input::Wheel() != 0) Deliver(Receiver<WheelHandler>(target), &WheelHandler::OnWheel, Input::Wheel());
}

void PointerRouter::Apply(const PointerChange& change) {
    using Kind = PointerChange::Kind;
    Pointer& pointer = pointers_[change.id];
    PointerEvent& event = pointer.event;
    event.pointerId = change.id;
    // Must come before the position is overwritten. A move from (100, 200) to (104, 197) gives (4,
    // -3); a press starts at zero, since a finger may land far from its last place.
    event.delta = change.kind == Kind::Down ? Vec2{} : change.position - event.position;
    event.position = change.position;
    event.cancelled = change.kind == Kind::Cancel;
    event.target = Widgets::HitTest(change.position);
    Hover(pointer, event.target);

    if (change.kind == Kind::Down) return Press(pointer);
    if (change.kind == Kind::Move) return Drag(pointer);
    Release(pointer);
    if (change.id == Input::kMouse) return;
    // A lifted finger hovers over nothing, so its whole chain gets an exit before the record goes.
    // The mouse returned above and keeps its record.
    Hover(pointer, nullptr);
    pointers_.Remove(change.id);
}

void PointerRouter::Press(Pointer& pointer) {
    pointer.event.pressPosition = pointer.event.position;
    pointer.event.dragging = false;
    pointer.pressed = PressReceiver(pointer.event.target);
    // Looked up apart from the press receiver, so a button inside a draggable list can be pressed
    // while the list is what drags.
    pointer.dragged = Receiver<DragHandler>(pointer.event.target);
    if (const Ref<Selectable> focused = Focus::Current(); focused && &focused->object() != pointer.pressed)
        Focus::Set(nullptr);
    Deliver(pointer.pressed, &PressHandler::OnPointerDown, pointer.event);
}

void PointerRouter::Drag(Pointer& pointer) {
    PointerEvent& event = pointer.event;
    if (!pointer.dragged) return;
    if (!event.dragging) {
        const bool farEnough = Distance(event.position, event.pressPosition) > kDragThreshold * Screen::size().y;
        if (!farEnough && !DragsAtOnce(pointer.dragged)) return;
        event.dragging = true;
        // When another object takes over the drag, the press ends here. Emptying `pressed` keeps
        // Release from sending a second OnPointerUp or a click.
        if (pointer.pressed != pointer.dragged)
            Deliver(std::exchange(pointer.pressed, {}), &PressHandler::OnPointerUp, event);
        Deliver(pointer.dragged, &DragHandler::OnBeginDrag, event);
    }
    Deliver(pointer.dragged, &DragHandler::OnDrag, event);
}

void PointerRouter::Release(Pointer& pointer) {
    const PointerEvent& event = pointer.event;
    const Ref<Object> pressed = std::exchange(pointer.pressed, {});
    const Ref<Object> dragged = std::exchange(pointer.dragged, {});
    // Decided before OnPointerUp runs, since that handler may change the hierarchy. If both
    // receivers are null this is true, but Deliver then calls nobody.
    const bool clicks = !event.dragging && !event.cancelled && PressReceiver(event.target) == pressed;
    Deliver(pressed, &PressHandler::OnPointerUp, event);
    if (clicks) Deliver(pressed, &PressHandler::OnPointerClick, event);
    if (event.dragging) Deliver(dragged, &DragHandler::OnEndDrag, event);
    pointer.event.dragging = false;
}

void PointerRouter::Hover(Pointer& pointer, Ref<Object> target) {
    RefList<Object> now;
    for (; target; target = target->parent()) now.push_back(target);
    // Only the difference between the chains is told: going from one row to its sibling leaves
    // their common parent without an exit or enter.
    const RefList<Object> before = std::exchange(pointer.hovered, now);
    for (const Ref<Object> object : before)
        if (!Contains(now, object)) Deliver(object, &HoverHandler::OnPointerExit, pointer.event);
    for (const Ref<Object> object : now)
        if (!Contains(before, object)) Deliver(object, &HoverHandler::OnPointerEnter, pointer.event);
}

} // namespace bw
