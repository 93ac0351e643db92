/*
 * Runs state machines that choose, time and sample clips. Parameters are shared by all layers and
 * steer the transitions, while Play moves a layer directly. In each update a layer takes at most
 * one transition, tells the behaviours of a changed state, advances its time, samples its clip and
 * raises events, in that order. Play itself writes nothing to the scene; clip and behaviours
 * follow in the layer's next update.
 */
#include "engine/animation/animator.h"

#include "engine/core/failures.h"
#include "engine/core/log.h"
#include "engine/core/per_app.h"

namespace bw {
namespace {

AppStatic<RefList<Animator>> enabledAnimators;

} // namespace

AnimatorTransition& AnimatorTransition::If(std::string parameter, bool value) {
    return IfEquals(std::move(parameter), value ? 1 : 0);
}

AnimatorTransition& AnimatorTransition::IfEquals(std::string parameter, int value) {
    conditions_.push_back({std::move(parameter), float(value), float(value)});
    return *this;
}

AnimatorTransition& AnimatorTransition::IfAbove(std::string parameter, float value) {
    // Conditions include both of their bounds, so the bound moves up to the next float: for
    // IfAbove with 0.5, a value of exactly 0.5 fails.
    conditions_.push_back({std::move(parameter), std::nextafter(value, kInfinity), kInfinity});
    return *this;
}

AnimatorTransition& AnimatorTransition::IfBelow(std::string parameter, float value) {
    conditions_.push_back({std::move(parameter), -kInfinity, std::nextafter(value, -kInfinity)});
    return *this;
}

AnimatorTransition& AnimatorTransition::AtEnd(float normalizedTime) {
    exitTime_ = normalizedTime;
    return *this;
}

AnimatorTransition& AnimatorTransition::Mirrored() {
    mirrored_ = true;
    return *this;
}

int Animator::StateMachine::IndexOf(std::string_view state) const {
    const auto found = std::ranges::find(states, state, &AnimatorState::name);
    return found == states.end() ? -1 : int(found - states.begin());
}

void Animator::StateMachine::Go(int state, float normalizedTime) {
    // Restarting the same state keeps the sampled point, so a clip that lands on that point again
    // is not rewritten.
    if (state != current) sampledPoint.reset();
    current = state;
    time = normalizedTime;
}

int Animator::AddLayer(std::string name) {
    layers_.emplace_back().name = std::move(name);
    return Count(layers_) - 1;
}

AnimatorState& Animator::AddState(std::string name, float seconds, int layer) {
    // A deque that grows at its end leaves its elements in place, so state references handed out
    // earlier stay valid.
    AnimatorState& state = layers_.at(layer).states.emplace_back();
    state.name = std::move(name);
    state.clip.length = seconds;
    return state;
}

AnimatorState& Animator::State(std::string_view name, int layer) {
    StateMachine& machine = layers_.at(layer);
    // A missing name gives -1, which becomes a huge unsigned index and makes at() throw.
    return machine.states.at(machine.IndexOf(name));
}

AnimatorTransition& Animator::FromAnyState(std::string target, int layer) {
    return layers_.at(layer).fromAny.emplace_back(std::move(target));
}

int Animator::GetLayerIndex(std::string_view name) const {
    const auto found = std::ranges::find(layers_, name, &StateMachine::name);
    return found == layers_.end() ? -1 : int(found - layers_.begin());
}

void Animator::Play(std::string_view state, int layer, std::optional<float> normalizedTime) {
    for (int each = 0; each < Count(layers_); ++each) {
        StateMachine& machine = layers_[each];
        const int index = layer < 0 || layer == each ? machine.IndexOf(state) : -1;
        if (index < 0) continue;
        if (normalizedTime || index != machine.current) machine.Go(index, normalizedTime.value_or(0));
        return;
    }
    Log::Warning("{} has no animator state {}", object().Path(), state);
}

void Animator::Play(std::string_view state, std::string_view layer, float normalizedTime) {
    const int index = GetLayerIndex(layer);
    if (index >= 0) Play(state, index, normalizedTime);
    else Log::Warning("{} has no animator layer {}", object().Path(), layer);
}

AnimatorStateInfo Animator::GetCurrentState(int layer) const {
    if (!HasIndex(layers_, layer) || layers_[layer].states.empty()) return {};
    return Describe(layers_[layer].states[layers_[layer].current], layers_[layer].time);
}

AnimatorStateInfo Animator::Describe(const AnimatorState& state, float time) const {
    // A speed parameter that is named but was never set reads as 0 and holds the state still.
    const float multiplier = state.speedParameter.empty() ? 1 : GetFloat(state.speedParameter);
    return {state.name, time, state.clip.length, state.speed, multiplier};
}

void Animator::Set(std::string_view name, Parameter parameter) {
    // This replaces the trigger mark too: SetBool on a trigger's name makes it a plain value that
    // transitions no longer use up.
    if (Parameter* existing = parameters_.Find(name)) *existing = parameter;
    else parameters_[std::string(name)] = parameter;
}

void Animator::OnEnable() { enabledAnimators->emplace_back(this); }

void Animator::OnDisable() {
    RemoveFirst(*enabledAnimators, this);
    if (object().activeInHierarchy()) return;
    for (StateMachine& machine : layers_) {
        machine.Go(0, 0);
        machine.entered = -1;
        // Go keeps the point if the first state was already current, and the clip might then not
        // be written after reactivation.
        machine.sampledPoint.reset();
    }
    parameters_.RemoveIf([](const auto& entry) { return entry.second.isTrigger; });
}

void Animator::UpdateAll() {
    // Walks a copy, because behaviours and events may enable or disable animators while the list
    // is being read.
    for (Animator* animator : RefList<Animator>(*enabledAnimators)) {
        if (!animator || !animator->activeAndEnabled() || (!animator->unscaledTime && Time::Delta() == 0)) continue;
        try {
            animator->Update(animator->unscaledTime ? Time::kTick : Time::Delta());
        } catch (...) {
            Failures::ReportCurrentException(animator->object().Path() + " animator");
        }
    }
}

void Animator::Update(float seconds) {
    for (int layer = 0; layer < Count(layers_) && activeAndEnabled(); ++layer)
        if (!layers_[layer].states.empty()) UpdateLayer(layer, seconds * speed);
}

void Animator::UpdateLayer(int layer, float seconds) {
    StateMachine& machine = layers_[layer];
    TakeTransition(machine);
    const bool justEntered = AnnounceStateChange(layer);

    const AnimatorState& state = machine.states[machine.current];
    const float from = machine.time;
    // Normalised time per second: speed 1, multiplier 2 and a 4 second clip give 0.5, so 0.1
    // seconds add 0.05. The floor keeps a zero length from dividing by zero.
    const float rate = state.speed * GetCurrentState(layer).speedMultiplier / std::max(state.clip.length, 1e-4f);
    const float to = state.timeParameter.empty() ? from + rate * seconds : GetFloat(state.timeParameter);
    machine.time = to;
    for (const auto& behaviour : state.behaviours) behaviour->OnStateUpdate(*this, GetCurrentState(layer), layer);

    // A behaviour may have played something else.
    const Clip& clip = machine.states[machine.current].clip;
    const float point = clip.PointAt(machine.time);
    // An empty point differs from any value, so a newly entered state is written. A clip held at
    // its end is not: times 1.2 and 1.3 both give point 1.
    if (std::exchange(machine.sampledPoint, point) != point) clip.Sample(point);
    // Events come from the state that was advanced, even if a behaviour has since played another.
    if (activeAndEnabled()) state.clip.RaiseEvents(from, to, justEntered);
}

void Animator::TakeTransition(StateMachine& machine) {
    // These go before the state's own transitions, and the first that can be taken wins. The name
    // check stops one from restarting its target while its conditions still hold.
    for (const AnimatorTransition& transition : machine.fromAny)
        if (transition.target_ != machine.states[machine.current].name && TryTransition(machine, transition)) return;
    for (const AnimatorTransition& transition : machine.states[machine.current].transitions)
        if (TryTransition(machine, transition)) return;
}

bool Animator::TryTransition(StateMachine& machine, const AnimatorTransition& transition) {
    const auto holds = [this](const AnimatorTransition::Condition& condition) {
        const float value = GetFloat(condition.parameter);
        return value >= condition.min && value <= condition.max;
    };
    if (machine.time < transition.exitTime_ || !std::ranges::all_of(transition.conditions_, holds)) return false;

    const int target = machine.IndexOf(transition.target_);
    if (target < 0) throw std::logic_error("a transition leads to the unknown state " + transition.target_);
    // Triggers are used up only once the transition is certain. Layers update in order, so a
    // trigger taken by layer 0 is gone for layer 1.
    for (const auto& condition : transition.conditions_)
        if (parameters_.Get(condition.parameter).isTrigger) ResetTrigger(condition.parameter);
    // Mirrored, a state left at 0.3 starts the target at 0.7, and one left past its end starts it
    // at 0.
    machine.Go(target, transition.mirrored_ ? 1 - Clamp01(machine.time) : 0);
    return true;
}

bool Animator::AnnounceStateChange(int layer) {
    StateMachine& machine = layers_[layer];
    const int left = std::exchange(machine.entered, machine.current);
    if (left == machine.current) return false;
    // After a reset or before the first update there is no state to leave. An exit is reported at
    // time 1, wherever playback really stood.
    if (left >= 0)
        for (const auto& behaviour : machine.states[left].behaviours)
            behaviour->OnStateExit(*this, Describe(machine.states[left], 1), layer);
    for (const auto& behaviour : machine.states[machine.current].behaviours)
        behaviour->OnStateEnter(*this, GetCurrentState(layer), layer);
    return true;
}

} // namespace bw
