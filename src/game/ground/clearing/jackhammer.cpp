#include "game/ground/clearing/jackhammer.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "game/ground/clearing/bulldozing_ground.h"

namespace bw {

void Jackhammer::OnStart() {
    Tool::OnStart();
    if (drillPoint && drillCollider) rayLength = drillCollider->bounds().extents.y + rayLenghtOffset;
}

void Jackhammer::OnFrame() {
    if (connected) Crush();
    else SetHammering(false);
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
