/*
 * Registers itself with the GameController at the start, then turns about the up axis by elapsed
 * time.
 */
#include "game/scenery/sky_rotation.h"

#include "game/session/game_controller.h"

namespace bw {

void SkyRotation::OnStart() {
    if (Ref<GameController> controller = GameController::Instance()) controller->skyRot = *this;
}

void SkyRotation::OnFrame() { transform().Rotate(kUp, speed * Time::Delta()); }

} // namespace bw
