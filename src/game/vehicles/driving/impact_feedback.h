#pragma once

#include "engine/scene/component.h"

namespace bw {

class AudioSource;

/// A hard knock on a vehicle: it is heard, louder the harder it is, and the driver's controller shakes unless
/// vibration is off in the settings. It goes on the vehicle's root, beside its body.
class ImpactFeedback : public Component {
public:
    Ref<AudioSource> knock; ///< Plays its clip once a knock; or none.
    float leastSpeed = 4;   ///< m/s of a collision that counts.
    float fullSpeed = 12;   ///< m/s of one at full strength.
    float rumbleSeconds = 0.3f;

private:
    void OnContactEnter(const Contact& contact) override;
};

} // namespace bw
