/*
 * Turns its object to face a target once every framesPerRefresh frames.
 */
#include "game/scenery/look_at.h"

namespace bw {

void LookAt::OnFrame() {
    if (!objectToLookAt || Time::Frame() % std::max(framesPerRefresh, 1) != 0) return;
    transform().LookAt(objectToLookAt->transform().position());
}

} // namespace bw
