#include "game/machines/excavator/bucket_triggers.h"

#include "engine/physics/collider.h"
#include "engine/render/particle_system.h"
#include "game/construction/building/building.h"
#include "game/ground/pit/building_ground.h"
#include "game/layers.h"
#include "game/machines/excavator/excavator_scoop.h"

namespace bw {
namespace {

constexpr std::string_view kDiggingGround = "DiggingGround", kWorkingZone = "WorkingZone";
constexpr float kTurning = 0.01f;      ///< Degrees by which the tilt must have changed since the last bite.
constexpr float kVisiblePlough = 0.1f; ///< Units: less shows no dust.
constexpr float kMostTilt = 180;       ///< Degrees; more is no measurement.

bool IsSoil(const Collider& collider) { return collider.object().tag == kDiggingGround; }

} // namespace

void ExcavatorShovelEnter::OnCreate() {
    if (!exc) exc = GetInParents<ExcavatorScoop>(Inactive::Include);
}

void ExcavatorShovelEnter::OnTriggerEnter(Collider& other) {
    // Only teeth that point into the soil cut into it; a bucket set down flat stands on it. Until its tilt has been
    // measured once, a bucket only stands on the soil: a machine that is set down with its bucket resting there would
    // otherwise sink it in.
    if (!IsSoil(other) || !exc || !exc->connected) return;
    if (exc->lastAngle >= minAngle && exc->lastAngle <= kMostTilt) exc->EnterGround();
}

void ExcavatorShovelEnter::OnContactEnter(const Contact& contact) {
    if (!contact.other || !IsSoil(*contact.other) || !exc || !exc->connected || contact.points.empty()) return;
    if (Angle(contact.points.front().normal, transform().up()) >= minAngle) return;
    exc->EnterGround();
    object().SetLayer(exc->object().layer());
}

Ref<BuildingGround> ExcavatorShovelDig::Touch(Collider& collider) {
    if (collider.object().tag == kWorkingZone || collider.object().layer() != layers::kBuilding) return nullptr;
    if (exc) lastAngle = exc->lastAngle;
    return collider.object().GetInParents<BuildingGround>();
}

void ExcavatorShovelDig::OnTriggerStay(Collider& other) {
    if (!IsSoil(other) || !exc || !exc->IsInGround() || used) return;
    if (std::abs(exc->lastAngle - lastAngle) <= kTurning) return;
    if (exc->lastAngle < digAngle && exc->curQuantity() < exc->capacity) Dig(other);
    else Plough(other);
}

void ExcavatorShovelDig::OnContactEnter(const Contact& contact) {
    if (used || !exc || exc->curQuantity() >= exc->capacity || !contact.other) return;
    if (contact.other->object().layer() == layers::kBuilding) Dig(*contact.other);
}

void ExcavatorShovelDig::Dig(Collider& collider) {
    const Ref<BuildingGround> ground = Touch(collider);
    if (!ground || !digPoint) return;
    used = true;
    if (turnsOffCollider && mc) mc->SetEnabled(false);
    if (exc->curQuantity() >= exc->capacity) return;
    const float bite = ground->Dig2(*digPoint, radious);
    if (bite <= 0) return;
    if (ps) ps->Emit(int(ps->emissionRate));
    exc->SetCurQuantity(exc->curQuantity() + bite);
    if (ground->build) exc->building = ground->build->constructionID;
    exc->currentProduct = ground->product;
}

void ExcavatorShovelDig::Plough(Collider& collider) {
    const Ref<BuildingGround> ground = Touch(collider);
    if (!ground || !digPoint) return;
    const float received = ground->Plow(digPoint->position(), plowRadious);
    if (received > kVisiblePlough && plowParticles) plowParticles->Emit(plowParticles->maxParticles);
    exc->SetCurQuantity(exc->curQuantity() + std::abs(received));
}

void ExcavatorShovelDig::OnLateFrame() {
    used = false;
    if (ps) ps->Stop();
}

void ExcavatorFinishTrigger::OnTriggerStay(Collider& other) {
    if (IsSoil(other) && dynamic_cast<MeshCollider*>(&other)) touchedSoil = true;
}

void ExcavatorFinishTrigger::OnPhysicsStep() {
    // The trigger reaches above the teeth, so it leaves the soil only once the whole bucket has.
    if (!touchedSoil && bucket && bucket->IsInGround()) bucket->ChangeLayers();
    touchedSoil = false;
}

void ExcavatorPassCollisions::OnContactStay(const Contact& contact) {
    if (es) es->RecordContact(contact);
}

} // namespace bw
