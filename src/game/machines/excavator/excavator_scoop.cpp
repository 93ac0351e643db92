/*
 * Keeps the bucket's load, its physics layer and its recent contacts, and saves the load with the
 * tool. The layer doubles as state: while the bucket is on ignoreGroundLayer it counts as in the
 * soil, and the excavator limits its movements by that. Digging starts with EnterGround and ends
 * with ChangeLayers, which picks the layer by the working zone. Contacts gather between the
 * excavator's frames, which read them and then clear them.
 */
#include "game/machines/excavator/excavator_scoop.h"

#include "engine/core/text.h"
#include "engine/physics/collider.h"
#include "engine/render/decal.h"
#include "engine/render/particle_system.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/product.h"
#include "game/ground/materials/mesh_mixer.h"
#include "game/machines/excavator/excavator.h"
#include "game/session/events/named_events.h"
#include "game/session/records/placed_object_data.h"

namespace bw {
namespace {

constexpr float kNearlyEmptyShare = 0.05f; ///< Of the capacity: less than this shows no load, and frees the hook.

Layer LayerNamed(const std::string& name, Layer fallback) { return Layer::Named(name).value_or(fallback); }

} // namespace

// The default layer is read first because it stands in for a working or ground layer whose name is
// not known. The excavator and the mesh collider are searched for only when they were not assigned
// beforehand.
void ExcavatorScoop::OnCreate() {
    defaultLayer = object().layer();
    if (shovelProjector) shovelProjectorProj = shovelProjector->object().Get<Decal>();
    if (shovelProjectorProj) shovelProjectorProj->SetEnabled(false);
    collisions.clear();
    if (dropParticleSystem) dropParticleStartEmitionRate = dropParticleSystem->emissionRate;
    ignoreGroundLayer = LayerNamed(ignoreGroundLayerName, defaultLayer);
    workingLayer = LayerNamed(workingLayerName, defaultLayer);
    if (!excavator) excavator = GetInParents<Excavator>(Inactive::Include);
    if (!meshCol) meshCol = GetInChildren<MeshCollider>(Inactive::Include);
}

bool ExcavatorScoop::IsNearlyEmpty() const { return quantity < capacity * kNearlyEmptyShare; }

void ExcavatorScoop::SetCurQuantity(float value) {
    // Without its two shapes a bucket cannot show a load, so it takes none.
    if (meshes.size() < 2 || quantityFactors.size() != meshes.size()) return;
    if (value > 0 && quantity == 0 && shovelProjectorProj) shovelProjectorProj->SetEnabled(true);
    if (value < capacity * kNearlyEmptyShare && shovelProjectorProj) shovelProjectorProj->SetEnabled(false);
    // Clamped below but not above: 6 units in a capacity of 4 give a fill of 1.5, which goes to
    // the visible load and to the event's listeners alike.
    quantity = std::max(value, 0.0f);
    const float fill = DivideOrZero(quantity, capacity);
    if (meshMixer) meshMixer->quantity = fill;
    if (excavator) Named::ChangedCargoQuantity.Run(*excavator, fill);
}

// Contacts of the bucket's other colliders are left out. A lasting contact is recorded again at
// each step, which does no harm, since canMoveInDirection asks only whether some normal is in the
// way.
void ExcavatorScoop::RecordContact(const Contact& contact) {
    if (!meshCol || contact.own.get() != meshCol.get()) return;
    for (const ContactPoint& point : contact.points) collisions.push_back(point.normal);
}

// For a dir of length 1, a normal pointing straight back gives -1 and blocks, while one at right
// angles gives 0 and does not; the limit lies 60 degrees from straight back. With no contacts the
// way is free.
bool ExcavatorScoop::canMoveInDirection(Vec3 dir) const {
    constexpr float kFacing = -0.5f; ///< A contact whose normal points this much against the way is in the way.
    return std::none_of(collisions.begin(), collisions.end(),
                        [dir](Vec3 normal) { return Dot(normal, dir) < kFacing; });
}

// The mesh collider may sit on an object of its own, so both are set. IsInGround reads only the
// bucket's own object.
void ExcavatorScoop::SetBucketLayer(Layer layer) {
    object().SetLayer(layer);
    if (meshCol) meshCol->object().SetLayer(layer);
}

// From here IsInGround is true, so the excavator stops slewing, pushing the small arm out and
// turning the bucket in the positive direction, until the layer changes again.
void ExcavatorScoop::EnterGround() { SetBucketLayer(ignoreGroundLayer); }

void ExcavatorScoop::ChangeLayers() {
    if (!connected) return;
    SetBucketLayer(workingZone ? workingLayer : defaultLayer);
    for (const Ref<Collider>& collider : digColliders)
        if (collider) collider->object().SetLayer(object().layer());
}

// Takes the default layer whatever the working zone, so a machine that is moved elsewhere does not
// arrive with its bucket still passing through soil.
void ExcavatorScoop::ResetLayers() {
    if (!connected) return;
    SetBucketLayer(defaultLayer);
    for (const Ref<Collider>& collider : digColliders)
        if (collider) collider->object().SetLayer(object().layer());
}

void ExcavatorScoop::OnTriggerEnter(Collider& other) {
    Tool::OnTriggerEnter(other);
    if (other.object().tag == "WorkingZone") SetWorkingZone(true);
}

void ExcavatorScoop::OnTriggerExit(Collider& other) {
    if (other.object().tag == "WorkingZone") SetWorkingZone(false);
}

// Refused while the bucket is in the soil, because a new layer would end that state and make it
// solid in the middle of a dig.
void ExcavatorScoop::SetWorkingZone(bool inside) {
    if (IsInGround() || !connected) return;
    SetBucketLayer(inside ? workingLayer : defaultLayer);
    workingZone = inside;
}

void ExcavatorScoop::OnDisconnect() {
    Tool::OnDisconnect();
    // Set directly, since ResetLayers does nothing for a bucket that is not connected.
    SetBucketLayer(defaultLayer);
    workingZone = false;
}

PlacedObjectData ExcavatorScoop::SaveData() {
    PlacedObjectData record = Tool::SaveData();
    // The amount is written only along with a product, and LoadData needs both to restore a load.
    if (currentProduct) {
        record.variables["product"] = currentProduct->name;
        record.variables["productQuantity"] = FloatToText(quantity);
    }
    return record;
}

void ExcavatorScoop::LoadData(const PlacedObjectData& god) {
    Tool::LoadData(god);
    const std::string* product = god.variables.Find("product");
    if (!product) return;
    currentProduct = Resources::Load<Product>(std::string(Folders::kProducts) + *product);
    const std::string* amount = god.variables.Find("productQuantity");
    if (!currentProduct || !amount) return;
    // Going through the setter refreshes the visible load too, and turns a negative amount into 0.
    // Text that is not a number leaves the quantity as it was.
    if (const std::optional<float> parsed = ParseFloat(*amount)) SetCurQuantity(*parsed);
    // An older record keeps no turn, so the bucket came back in the pose of its making, which tips far enough to
    // spill what it carried: curl it.
    if (connected && excavator && quantity > 0 && !god.variables.Find(std::string(kTurnKey)))
        excavator->TurnToolTo(excavator->bucketMaxAngle);
}

} // namespace bw
