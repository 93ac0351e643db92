#pragma once

#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace bw {

class AudioMixer;

/// A place with an ambience of its own, such as a wood or a market; its occasional calls are `RandomAudioEffect`'s. Its
/// weight falls off from its centre as a bell curve, which may be wider along one of its axes than the other.
class AudioZone : public Component {
public:
    float deviationX = 100;       ///< Metres along the zone's right, to one standard deviation.
    float deviationZ = 100;       ///< Metres along its forward.
    Ref<AudioMixer> ambientMixer; ///< Exposes "master".

    /// 1 at the zone's centre, about 0.607 one deviation out along an axis. Height does not count.
    float GetWeight(Vec3 playerPos) const;
    /// A world offset (dx, dz) from the zone, in the zone's own axes.
    Vec2 CalculateLocalPos(Vec2 globalPos) const;
    float CalculateWeight(Vec2 relativeLocalPos) const;

private:
    void OnStart() override;
};

} // namespace bw
