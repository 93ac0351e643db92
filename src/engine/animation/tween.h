#pragma once

#include "engine/animation/easing.h"
#include "engine/core/routine.h"

namespace bw {

struct TweenSettings {
    float from = 0;
    float to = 1;
    float seconds = 1;
    Ease ease = Ease::Linear;
    bool unscaled = true; ///< Goes on while time is stopped, as the interface should.
};

/// A routine that hands `write` a value in each following frame, and exactly `to` in the last. Start it under a name
/// to be able to cancel it: `StartRoutine("fill", Tween({.to = share, .seconds = 2}, [this](float v) { ... }))`.
Routine Tween(TweenSettings settings, std::function<void(float)> write);

} // namespace bw
