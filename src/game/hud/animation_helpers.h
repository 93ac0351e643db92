#pragma once

#include "engine/animation/animator.h"

#include <string>

// Behaviours that interface animations attach to their states.
namespace bw {

class AudioSource;

/// Rests a state at its first or last frame instead of letting it run past either end.
class AnimatorNormalizedTimeControll : public StateBehaviour {
public:
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

/// A state that plays backwards hands over to `previousState`, from that state's end, once it is back at its start.
class AnimationTransitionBack : public StateBehaviour {
public:
    std::string previousState;

    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

/// As `AnimationTransitionBack`, back to "Default" from its start, on the first layer.
class ControlTipper : public StateBehaviour {
public:
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

/// Resets a float that is stuck part-way: a value other than -1, 0 and 1 read twice in a row becomes 0. A control
/// that holds a steady part-way value must not have one.
class AnimatorParameterGuard : public StateBehaviour {
public:
    static constexpr float kUnread = -666.666f;

    std::string parameterName;
    float lastParameter = kUnread;

    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

/// A sound that swells while a float is not 0 and dies down to its rest volume when it is. Steps are per update.
class AudioAnimation : public StateBehaviour {
public:
    std::string parameterName;
    Ref<AudioSource> source;
    float defaultVolume = 0, defaultStep = 0.05f, riseStep = 0.05f;

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state, int layer) override;
};

/// Narrows its rectangle on screens wider than 16:10, where the sides hold other controls.
class AspectRatioDetector : public Component {
public:
    static constexpr float kWideRatio = 1.6f;
    static constexpr float kNarrowing = 140; ///< Canvas units.

private:
    void OnEnable() override;
};

} // namespace bw
