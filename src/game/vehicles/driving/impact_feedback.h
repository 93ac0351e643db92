#pragma once

#include "engine/scene/component.h"

namespace bw {

class AudioSource;

/// A hard knock on a vehicle or a load: it is heard, louder the harder it is. It goes on the root, beside the body.
class ImpactFeedback : public Component {
public:
    Ref<AudioSource> knock; ///< Plays its clip once a knock; or none.
    float leastSpeed = 4;   ///< m/s of a collision that counts.
    float fullSpeed = 12;   ///< m/s of one at full strength.

private:
    void OnContactEnter(const Contact& contact) override;
};

} // namespace bw
