/*
 * Plays a knock for a fast enough contact, with strength counted from standstill: 4 of 12 m/s
 * gives a third.
 */
#include "game/vehicles/driving/impact_feedback.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/contact.h"

namespace bw {

void ImpactFeedback::OnContactEnter(const Contact& contact) {
    const float speed = Length(contact.relativeVelocity);
    if (speed < leastSpeed || !knock) return;
    knock->PlayOneShot(knock->clip, InverseLerp(0, fullSpeed, speed));
}

} // namespace bw
