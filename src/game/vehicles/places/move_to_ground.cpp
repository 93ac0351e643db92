#include "game/vehicles/places/move_to_ground.h"

#include "engine/physics/physics.h"
#include "game/layers.h"

namespace bw {
namespace {

constexpr float kReach = 20; ///< Metres below the object within which it looks for the ground.

} // namespace

void MoveToGround::Move(Vec3 position) {
    if (const auto hit = Physics::Raycast(position, -kUp, kReach, layers::kGround, Triggers::Ignore))
        transform().SetPosition(hit->point);
}

} // namespace bw
