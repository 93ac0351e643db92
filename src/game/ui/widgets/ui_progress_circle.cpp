/*
 * Sets the ring's value at once, then fires its trigger immediately or from a routine after the
 * delay.
 */
#include "game/ui/widgets/ui_progress_circle.h"

#include "engine/animation/animator.h"

namespace bw {

void UIProgressCircle::OnCreate() { animator = Get<Animator>(); }

void UIProgressCircle::Animate(float value, float delay) {
    // Covers a call that comes before `OnCreate` has run.
    if (!animator) animator = Get<Animator>();
    animator->SetFloat("ProgressValue", value);
    if (delay == 0) animator->SetTrigger("Animate");
    else StartRoutine(WaitAfterTime(delay));
}

Routine UIProgressCircle::WaitAfterTime(float delay) {
    co_await Seconds(delay);
    animator->SetTrigger("Animate");
}

} // namespace bw
