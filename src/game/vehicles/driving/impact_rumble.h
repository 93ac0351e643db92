#pragma once

#include "engine/scene/component.h"

namespace bw {

/// Shakes the player's controller when the vehicle that they drive hits something hard, unless vibration is off in
/// the settings. It goes on the vehicle's root, beside its body.
class ImpactRumble : public Component {
public:
    float leastSpeed = 4; ///< m/s of a collision that is felt.
    float fullSpeed = 12; ///< m/s of one that shakes at full strength.
    float seconds = 0.3f;

private:
    void OnContactEnter(const Contact& contact) override;
};

} // namespace bw
