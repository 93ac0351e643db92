#pragma once

#include "engine/animation/clip.h"
#include "engine/scene/component.h"

#include <deque>
#include <optional>

namespace bw {

class Animator;

/// What a layer of an animator is playing.
struct AnimatorStateInfo {
    std::string_view name;
    float normalizedTime = 0; ///< Unclamped: it runs on past 1, and below 0.
    float length = 0;         ///< Seconds.
    float speed = 1;
    float speedMultiplier = 1; ///< The value of the state's speed parameter.

    bool IsName(std::string_view stateName) const { return name == stateName; }
};

/// Code that belongs to one state of an animator.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    /// After the state's time has advanced and before its clip is sampled.
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {}
};

/// A way out of a state, taken when all of its conditions hold. It cuts; it does not blend. The calls chain.
class AnimatorTransition {
public:
    explicit AnimatorTransition(std::string target) : target_(std::move(target)) {}

    /// A bool has that value. A trigger is tested with `true`, and is used up by the transition.
    AnimatorTransition& If(std::string parameter, bool value = true);
    AnimatorTransition& IfEquals(std::string parameter, int value);
    AnimatorTransition& IfAbove(std::string parameter, float value);
    AnimatorTransition& IfBelow(std::string parameter, float value);
    /// Not before the state has played that far.
    AnimatorTransition& AtEnd(float normalizedTime = 1);
    /// The target begins as far from its end as this state is from its start: for a motion that is turned round.
    AnimatorTransition& Mirrored();

private:
    friend class Animator;

    struct Condition {
        std::string parameter;
        float min, max;
    };

    std::string target_;
    std::vector<Condition> conditions_;
    float exitTime_ = -kInfinity;
    bool mirrored_ = false;
};

struct AnimatorState {
    std::string name;
    Clip clip{};
    float speed = 1;              ///< May be negative.
    std::string speedParameter{}; ///< A float that multiplies the speed.
    std::string timeParameter{};  ///< A float that is the normalised time, in place of playback.
    std::deque<AnimatorTransition> transitions{};
    std::vector<std::unique_ptr<StateBehaviour>> behaviours{};

    AnimatorTransition& To(std::string target) { return transitions.emplace_back(std::move(target)); }
    template <class T>
    T& Add() {
        return static_cast<T&>(*behaviours.emplace_back(std::make_unique<T>()));
    }
};

/// State machines, one a layer, that play clips. Deactivating its object takes each layer back to its first state.
///
///     AnimatorState& tip = animator.AddState("Tip", 4);
///     tip.speedParameter = "TipSpeed";
///     tip.clip.Turn(bed.transform(), kZero, {-50, 0, 0});
///     animator.State("Rest").To("Tip").If("Prepare");
///
/// Parameters need no declaring; one that was never set reads as 0. A clip writes the scene only in a tick in which
/// its time or its state has changed.
class Animator : public Component {
public:
    float speed = 1;
    bool unscaledTime = false; ///< Goes on while time is stopped, as the interface should.

    Animator() { AddLayer("Base Layer"); }

    /// Layer 0 exists from the start, as "Base Layer". Answers the new layer's index.
    int AddLayer(std::string name);
    /// A layer begins in its first state.
    AnimatorState& AddState(std::string name, float seconds = 1, int layer = 0);
    /// Throws when there is none.
    AnimatorState& State(std::string_view name, int layer = 0);
    /// A transition out of every state of a layer but its target.
    AnimatorTransition& FromAnyState(std::string target, int layer = 0);

    /// -1 when there is none.
    int GetLayerIndex(std::string_view name) const;
    /// Layer -1 is the first that has the state. Without a time, a state that is playing already plays on, and any
    /// other begins at 0. An unknown state is logged and ignored.
    void Play(std::string_view state, int layer = -1, std::optional<float> normalizedTime = {});
    /// On the layer of that name. An unknown layer is logged and ignored.
    void Play(std::string_view state, std::string_view layer, float normalizedTime);
    AnimatorStateInfo GetCurrentState(int layer = 0) const;

    float GetFloat(std::string_view name) const { return parameters_.Get(name).value; }
    int GetInteger(std::string_view name) const { return int(GetFloat(name)); }
    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    void SetFloat(std::string_view name, float value) { Set(name, {value}); }
    void SetInteger(std::string_view name, int value) { Set(name, {float(value)}); }
    void SetBool(std::string_view name, bool value) { Set(name, {value ? 1.0f : 0.0f}); }
    /// Stays set until a transition uses it.
    void SetTrigger(std::string_view name) { Set(name, {1, true}); }
    void ResetTrigger(std::string_view name) { Set(name, {0, true}); }

    /// Advances and samples now. The tick does this for every enabled animator.
    void Update(float seconds);
    static void UpdateAll();

private:
    struct Parameter {
        float value = 0;
        bool isTrigger = false;
    };
    struct StateMachine {
        std::string name;
        std::deque<AnimatorState> states{};
        std::deque<AnimatorTransition> fromAny{};
        int current = 0;
        int entered = -1; ///< The state whose behaviours have been told of their entry.
        float time = 0;
        std::optional<float> sampledPoint{};

        int IndexOf(std::string_view state) const;
        void Go(int state, float normalizedTime);
    };

    void OnEnable() override;
    void OnDisable() override;
    bool WakesFirst() const override { return true; }

    void Set(std::string_view name, Parameter parameter);
    void UpdateLayer(int layer, float seconds);
    void TakeTransition(StateMachine& machine);
    bool TryTransition(StateMachine& machine, const AnimatorTransition& transition);
    /// True when a state was entered.
    bool AnnounceStateChange(int layer);
    AnimatorStateInfo Describe(const AnimatorState& state, float time) const;

    std::deque<StateMachine> layers_;
    OrderedMap<std::string, Parameter> parameters_;
};

} // namespace bw
