#include "game/ground/clearing/jackhammer.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "game/ground/clearing/bulldozing_ground.h"
#include "game/vehicles/tools/tool_vehicle.h"

namespace bw {

void Jackhammer::OnStart() {
    Tool::OnStart();
    if (drillPoint && drillCollider) rayLength = drillCollider->bounds().extents.y + rayLenghtOffset;
}

void Jackhammer::OnFrame() {
    if (MayBreak()) Crush();
    else SetHammering(false);
}

bool Jackhammer::MayBreak() {
    // A restored breaker comes back on an arm in the pose of the machine's making, in which the chisel hangs a hand's
    // breadth over the ground that the tracks stand on, and in a slab as soon as the machine leans towards it. As a
    // restored machine does nothing by itself, it breaks nothing until the player first moves the arm.
    if (loaded && !movedSinceRestore) movedSinceRestore = veh && veh->MovesTool();
    return connected && (!loaded || movedSinceRestore);
}

void Jackhammer::Crush() {
    const auto hit = Physics::Raycast(drillPoint->position(), -drillPoint->up(), rayLength + rayLenghtOffset,
                                      hitLayerMask, Triggers::Ignore);
    SetHammering(hit.has_value());
    const Ref<BulldozingGround> slab = hit ? hit->collider->Get<BulldozingGround>() : nullptr;
    if (!slab || !slab->Crush(hit->point, crushRange, crushingSpeed)) return;
    if (!particles) return;
    particles->transform().SetPosition(hit->point);
    particles->Emit(particleEmmision);
}

void Jackhammer::SetHammering(bool hammering) {
    isHammering = hammering;
    if (!workAudio) return;
    if (hammering) workAudio->Play();
    else workAudio->Stop();
}

} // namespace bw
