/*
 * Maps linear progress to an eased curve, using tweeny for the shapes; halfway, In gives 0.25 and
 * Out gives 0.75.
 */
#include "engine/animation/easing.h"

#include "engine/core/math.h"

// The tweening library uses the fixed-width integers without including them.
#include <cstdint>

#include <tweeny/easing.h>

namespace bw {

float Eased(Ease ease, float progress) {
    // Both ends are exact whatever the curve, and progress outside 0..1 is clamped before it can
    // reach a formula.
    if (progress <= 0 || progress >= 1) return Clamp01(progress);
    switch (ease) {
    case Ease::In: return tweeny::easing::quadraticInEasing::run(progress, 0.0f, 1.0f);
    case Ease::Out: return tweeny::easing::quadraticOutEasing::run(progress, 0.0f, 1.0f);
    case Ease::InOut: return tweeny::easing::sinusoidalInOutEasing::run(progress, 0.0f, 1.0f);
    case Ease::OutBack: return tweeny::easing::backOutEasing::run(progress, 0.0f, 1.0f);
    default: return progress;
    }
}

} // namespace bw
