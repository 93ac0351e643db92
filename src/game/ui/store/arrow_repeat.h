#pragma once

namespace bw {

/// The held arrows of an amount: one step at once on the press, however short, then one every `kInterval` while it is
/// held. Real time, so that the arrows also work in a panel that pauses the game.
struct ArrowRepeat {
    static constexpr float kInterval = 0.25f; ///< Seconds.

    int speed = 0; ///< +1, -1, or 0 while no arrow is held.
    bool isActive = false;
    float lastInc = 0; ///< When the last step was made.

    /// The first step: `direction`, or 0 while the other arrow is still held.
    int Press(int direction);
    void Release() {
        isActive = false;
        speed = 0;
    }
    /// The step that is due now while an arrow is held: +1, -1 or 0.
    int Due();
};

} // namespace bw
