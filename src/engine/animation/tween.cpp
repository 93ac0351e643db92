/*
 * Runs a timed value as a coroutine, which keeps its own settings and callback because both are
 * passed by value.
 */
#include "engine/animation/tween.h"

#include "engine/core/math.h"
#include "engine/core/time.h"

namespace bw {

Routine Tween(TweenSettings settings, std::function<void(float)> write) {
    for (float elapsed = 0;;) {
        co_await NextFrame();
        elapsed += settings.unscaled ? Time::kTick : Time::Delta();
        // Leaving before the division also covers a duration of 0.
        if (elapsed >= settings.seconds) break;
        write(LerpUnclamped(settings.from, settings.to, Eased(settings.ease, elapsed / settings.seconds)));
    }
    write(settings.to);
}

} // namespace bw
