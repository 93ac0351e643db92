#pragma once

namespace bw {

enum class Ease {
    Linear,
    In,  ///< Starts slowly.
    Out, ///< Ends slowly.
    InOut,
    OutBack, ///< Overshoots a little and comes back.
};

/// Shapes a progress in 0..1.
float Eased(Ease ease, float progress);

} // namespace bw
