/*
 * Keeps one focus for the application and steers it by the mapped menu actions. Scopes enrol
 * themselves while enabled, and ChooseScope picks the one drawn last. Update relies on that
 * choice: it drops a focus that can no longer be held, feeds typed text to a focused field, or
 * else takes up, submits or moves the focus. Changes go through SetFocus, which raises the events
 * and lets the scope remember its control.
 */
#include "engine/core/per_app.h"
#include "engine/input/input_map.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/focus_navigator.h"

namespace bw {
namespace {

// Counted in calls of ReadDirection. A repeat needs a multiple of kRepeatTicks that has reached
// this delay, so the first one comes at 28 and the next at 35.
constexpr int kRepeatDelayTicks = 24;
constexpr int kRepeatTicks = 7;
/// How much worse a pixel to the side is than a pixel ahead.
constexpr float kSidewaysCost = 4;
constexpr float kCenterCost = 0.05f;

FocusNavigator& Navigator() { return PerApp<FocusNavigator>(); }

/// Compares like the order of drawing.
std::vector<int> DrawRank(const Object& object) {
    // Sibling indices from the canvas down, led by the canvas's own place: the second child of the
    // first child on canvas 2 gives {2, 0, 1}. Vectors compare element by element and a prefix is
    // less, so a scope inside another ranks above it.
    std::vector<int> rank;
    const Object* step = &object;
    for (; step->parent() && !step->Get<Canvas>(); step = step->parent()) rank.push_back(step->siblingIndex());
    rank.push_back(IndexOf(Canvas::BackToFront(), step->Get<Canvas>()));
    std::ranges::reverse(rank);
    return rank;
}

float Gap(const Rect& a, const Rect& b, int axis) {
    return std::max({a.min()[axis] - b.max()[axis], b.min()[axis] - a.max()[axis], 0.0f});
}

/// Infinite for what does not lie that way.
float CostOfMove(const Rect& from, const Rect& to, Vec2 direction) {
    const int axis = direction.x != 0 ? 0 : 1;
    const float sign = direction[axis];
    const bool beyond =
        (to.min()[axis] - from.min()[axis]) * sign > 1 || (to.max()[axis] - from.max()[axis]) * sign > 1;
    const bool ahead = (to.center()[axis] - from.center()[axis]) * sign > 1;
    // A control inside a row that is itself a control lies neither before nor behind it, but has to be reached.
    const bool nested = from.Contains(to.center());
    // The target has to begin past the middle of the origin, unless it surrounds that middle, as a
    // row does for a control inside it.
    const bool clear = sign > 0 ? to.min()[axis] >= from.center()[axis] : to.max()[axis] <= from.center()[axis];
    if (!ahead || !(nested || (beyond && (clear || to.Contains(from.center()))))) return kInfinity;
    // Moving right from x 0..100, a control at 120..220 in the same row costs 20 + 0 + 120 * 0.05
    // = 26. One that is only 10 ahead but 10 lower costs more than 10 + 40, so the one in line
    // wins.
    return Gap(from, to, axis) + Gap(from, to, 1 - axis) * kSidewaysCost +
           Distance(from.center(), to.center()) * kCenterCost;
}

} // namespace

void FocusScope::OnEnable() { Navigator().scopes.Add(this); }

void FocusScope::OnDisable() {
    Navigator().scopes.Remove(this);
    // A panel that is opened again starts at `first`, not where it was left.
    last_ = nullptr;
}

void FocusNavigator::ChooseScope() {
    const RefList<FocusScope> live = scopes.Alive();
    topScope =
        live.empty() ? nullptr : std::ranges::max(live, {}, [](Ref<FocusScope> s) { return DrawRank(s->object()); });
}

void FocusNavigator::SetFocus(Ref<Selectable> control) {
    // The new focus is in place before the events, so a handler that asks for the current control
    // gets the new one.
    const Ref<Selectable> previous = std::exchange(current, control);
    if (previous == control) return;
    if (previous) previous->onFocusChanged.Raise(false);
    if (!control) return;
    if (const Ref<FocusScope> scope = control->GetInParents<FocusScope>()) scope->last_ = control;
    if (const Ref<ScrollView> view = control->GetInParents<ScrollView>(); view && view->enabled())
        view->Reveal(control->rect());
    control->onFocusChanged.Raise(true);
}

bool FocusNavigator::CanHoldFocus(Ref<Selectable> control) const {
    return control && control->focusable && control->IsInteractable() && Focus::Reaches(control->object());
}

RefList<Selectable> FocusNavigator::Candidates() const {
    RefList<Selectable> controls = topScope->GetAllInChildren<Selectable>();
    std::erase_if(controls, [&](Ref<Selectable> control) { return !CanHoldFocus(control); });
    return controls;
}

void FocusNavigator::TakeUp() {
    if (CanHoldFocus(topScope->last_)) return SetFocus(topScope->last_);
    if (CanHoldFocus(topScope->first)) return SetFocus(topScope->first);
    const RefList<Selectable> controls = Candidates();
    if (!controls.empty()) SetFocus(controls.front());
}

Vec2 FocusNavigator::ReadDirection() {
    Vec2 direction{0, float(InputMap::Held("MenuUp")) - float(InputMap::Held("MenuDown"))};
    // Vertical wins, so a direction has one axis at most, as CostOfMove expects.
    if (direction.y == 0) direction.x = float(InputMap::Held("MenuRight")) - float(InputMap::Held("MenuLeft"));
    heldTicks_ = std::exchange(heldDirection_, direction) == direction ? heldTicks_ + 1 : 0;
    const bool repeats = heldTicks_ >= kRepeatDelayTicks && heldTicks_ % kRepeatTicks == 0;
    return heldTicks_ == 0 || repeats ? direction : Vec2{};
}

void FocusNavigator::Move(Vec2 direction) {
    if (current && current->Nudge(direction)) return;
    Ref<Selectable> best;
    float bestCost = kInfinity;
    for (const Ref<Selectable> other : current ? Candidates() : RefList<Selectable>{}) {
        const float cost = CostOfMove(current->rect().ScreenRect(), other->rect().ScreenRect(), direction);
        // An infinite cost never beats the initial one, and on a tie the earlier control stays.
        if (other == current || cost >= bestCost) continue;
        best = other;
        bestCost = cost;
    }
    // A long text or a list without controls can be read only by scrolling it.
    if (direction.y != 0)
        for (const Ref<ScrollView> view : topScope->GetAllInChildren<ScrollView>())
            if (view->enabled() && view->vertical && !view->GetInChildren<Selectable>()) view->OnWheel(direction.y);
    if (best) SetFocus(best);
}

void FocusNavigator::Update() {
    // Read before the early returns, so that the held time stays right while typing or without a
    // scope.
    const Vec2 direction = ReadDirection();
    const bool typing = current.As<InputField>();
    if (current && !(CanHoldFocus(current) && (topScope || typing))) SetFocus(nullptr);
    if (const Ref<InputField> field = current.As<InputField>(); field && !Input::TypedText().empty())
        return field->Type(Input::TypedText());
    // The scope was chosen earlier and may have been disabled since.
    if (!topScope || !topScope->activeAndEnabled() || !Focus::IsNavigating()) return;

    const bool hadFocus = current;
    if (!hadFocus) TakeUp();
    // The first direction only shows where the focus is: if TakeUp has just set it, the move is
    // dropped. If it found no control, Move still runs, to scroll.
    if (current && InputMap::Pressed("Submit")) current->Submit();
    else if (direction != Vec2{} && (hadFocus || !current)) Move(direction);
}

Ref<Selectable> Focus::Current() { return Navigator().current; }
void Focus::Set(Ref<Selectable> control) { Navigator().SetFocus(control); }
Ref<FocusScope> Focus::Scope() { return Navigator().topScope; }
bool Focus::Reaches(const Object& object) { return !Scope() || object.IsWithin(Scope()->object()); }
Color& Focus::RingColor() { return Navigator().ringColor; }

bool Focus::IsNavigating() {
    return Input::LastDevice() == InputDevice::Keys || Input::LastDevice() == InputDevice::Controller;
}

} // namespace bw
