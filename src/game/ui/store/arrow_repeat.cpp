/*
 * Turns a held arrow into steps: Press gives the first and starts the clock, and Due, which must
 * be polled, gives at most one per call, however late it comes.
 */
#include "game/ui/store/arrow_repeat.h"

#include "engine/core/time.h"

namespace bw {

int ArrowRepeat::Press(int direction) {
    if (isActive) return 0;
    isActive = true;
    speed = direction;
    lastInc = Time::Real();
    return speed;
}

int ArrowRepeat::Due() {
    if (!isActive) return 0;
    const float now = Time::Real();
    if (now - lastInc <= kInterval) return 0;
    lastInc = now;
    return speed;
}

} // namespace bw
