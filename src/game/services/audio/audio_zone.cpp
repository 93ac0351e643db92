/*
 * Works out how strongly a zone is heard at a position, by turning the flat offset from its centre
 * into the zone's own axes and putting that through a bell curve. At its start the zone registers
 * with `AudioZoneManager`, which must exist by then and asks for the weight afterwards.
 */
#include "game/services/audio/audio_zone.h"

#include "game/services/audio/audio_zone_manager.h"

#include <stdexcept>

namespace bw {

float AudioZone::GetWeight(Vec3 playerPos) const {
    const Vec3 centre = transform().position();
    return CalculateWeight(CalculateLocalPos({playerPos.x - centre.x, playerPos.z - centre.z}));
}

// Two dot products; the `y` of each `Vec2` holds a Z distance. For a zone whose forward is world
// +X and whose right is world -Z, the offset (10, 0) becomes (0, 10): ten metres ahead.
Vec2 AudioZone::CalculateLocalPos(Vec2 globalPos) const {
    const Vec3 right = transform().right(), forward = transform().forward();
    return {globalPos.x * right.x + globalPos.y * right.z, globalPos.x * forward.x + globalPos.y * forward.z};
}

// Both deviations divide, so neither may be 0. With deviations of 100, a point 200 metres to the
// right weighs exp(-2), about 0.135.
float AudioZone::CalculateWeight(Vec2 relativeLocalPos) const {
    const Vec2 p = relativeLocalPos;
    return std::exp(-0.5f * (p.x * p.x / (deviationX * deviationX) + p.y * p.y / (deviationZ * deviationZ)));
}

void AudioZone::OnStart() {
    const Ref<AudioZoneManager> manager = AudioZoneManager::GetInstance();
    // A zone that no manager weighs would stay silent without anyone noticing.
    if (!manager) throw std::logic_error("the audio zone '" + object().name + "' started before the zone manager");
    manager->LogAudioZone(*this);
}

} // namespace bw
