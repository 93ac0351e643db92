/*
 * Holds animator states within their first and last frames, hands backward-playing states over to
 * another, resets a stuck float, fades a sound and narrows a rectangle. The state behaviours act
 * on each update they receive; the two that hand over clamp first and then ask for the next state.
 */
#include "game/hud/animation_helpers.h"

#include "engine/audio/audio_source.h"
#include "engine/platform/screen.h"
#include "engine/widgets/widget_rect.h"

namespace bw {
namespace {

void ClampTime(Animator& animator, const AnimatorStateInfo& state, int layer) {
    if (state.normalizedTime < 0) animator.Play(state.name, layer, std::optional<float>(0.0f));
    else if (state.normalizedTime > 1) animator.Play(state.name, layer, std::optional<float>(1.0f));
}

// A negative speed is required as well, because a state that has just begun to play forwards also
// stands at 0.
bool BackAtStart(const AnimatorStateInfo& state) { return state.normalizedTime <= 0 && state.speedMultiplier < 0; }

} // namespace

void AnimatorNormalizedTimeControll::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {
    ClampTime(animator, state, layer);
}

void AnimationTransitionBack::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int layer) {
    ClampTime(animator, state, layer);
    // Runs after the clamp so that the handover is the last request: at time -0.02 and speed -1
    // the state is first put at 0, then previousState is played from 1, its end.
    if (BackAtStart(state)) animator.Play(previousState, layer, std::optional<float>(1.0f));
}

void ControlTipper::OnStateUpdate(Animator& animator, const AnimatorStateInfo& state, int /*layer*/) {
    ClampTime(animator, state, 0);
    if (BackAtStart(state)) animator.Play(std::string_view("Default"), 0, std::optional<float>(0.0f));
}

void AnimatorParameterGuard::OnStateUpdate(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    float value = animator.GetFloat(parameterName);
    const bool atRest = value == -1 || value == 0 || value == 1;
    // A changing value passes: 0.4 then 0.5 is left alone, 0.4 then 0.4 becomes 0. The kUnread
    // test keeps the first reading from counting as a repeat.
    if (!atRest && lastParameter != kUnread && value == lastParameter) {
        animator.SetFloat(parameterName, 0);
        value = 0;
    }
    lastParameter = value;
}

void AudioAnimation::OnStateEnter(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    source = animator.Get<AudioSource>();
    if (source) source->SetEnabled(true);
}

void AudioAnimation::OnStateUpdate(Animator& animator, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    if (!source) return;
    const bool driven = animator.GetFloat(parameterName) != 0;
    // With the default steps, a sound resting at 0 needs about twenty updates to reach full
    // volume.
    if (driven && source->volume < 1) source->volume += riseStep;
    else if (!driven && source->volume > defaultVolume) source->volume -= defaultStep;
}

void AudioAnimation::OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layer*/) {
    if (source) source->SetEnabled(false);
}

void AspectRatioDetector::OnEnable() {
    const Ref<WidgetRect> rect = Get<WidgetRect>();
    // The size is set, not reduced, so enabling again does not narrow it further. 1920x1080 gives
    // 1.78 and narrows; 1280x800 gives 1.6 and does not. The height test prevents a division by
    // zero.
    if (rect && Screen::height() > 0 && float(Screen::width()) / float(Screen::height()) > kWideRatio)
        rect->SetSizeDelta({-kNarrowing, 0});
}

} // namespace bw
