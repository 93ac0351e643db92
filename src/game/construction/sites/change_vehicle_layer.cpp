/*
 * Switches colliders between paired layers as they enter and leave the trigger, and meanwhile
 * keeps certain shadow decals off the ground. Layer names are resolved at creation, and all later
 * matching depends on those numbers. The start-up overlap check feeds colliders already inside
 * through the same entry path as the trigger. Switched colliders are remembered so that they can
 * be put back at once. A separate, simpler component handles wheels only and looks its layers up
 * on each event.
 */
#include "game/construction/sites/change_vehicle_layer.h"

#include "game/machines/loose/dragable_object.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"

#include "engine/physics/collider.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/decal.h"

namespace bw {

namespace {

constexpr std::string_view kPitTag = "DiggingGround"; ///< The pit itself is never switched.
constexpr std::string_view kProductTag = "Product";
constexpr std::string_view kProjectorTag = "Projector";
constexpr std::string_view kGroundLayer = "Ground";

bool IsPit(const Collider& collider) { return collider.object().tag == kPitTag; }

// Changes only the given layers; whatever else the decal ignores stays ignored.
void MaskDecal(Ref<Decal> decal, LayerMask mask, bool masked) {
    if (!decal) return;
    decal->ignoreLayers = masked ? decal->ignoreLayers.With(mask) : decal->ignoreLayers.Without(mask);
}

} // namespace

void ChangeVehicleLayer::OnCreate() {
    // A name that the world does not define leaves the number empty, and switching to it changes nothing.
    for (MatchingLayers& pair : layers) {
        pair.layer1Number = Layer::Named(pair.layer1Name);
        pair.layer2Number = Layer::Named(pair.layer2Name);
    }
    tracker_.Clear();
    if (const std::optional<Layer> ground = Layer::Named(kGroundLayer)) groundMask_ = *ground;
}

void ChangeVehicleLayer::CheckForCollisions() {
    const Ref<GameController> session = GameController::Instance();
    if (!session) return;
    for (const Ref<BoxCollider> box : GetAllInChildren<BoxCollider>())
        for (const Ref<Collider> found : session->OverlapBox(box->transform().position(), box))
            if (found) OnTriggerEnter(*found);
}

bool ChangeVehicleLayer::SwitchIn(Collider& collider) {
    if (!changeColliders) return false;
    bool changed = false;
    // The layer is read afresh for each pair, so order matters: with 8 to 9 followed by 9 to 10, a
    // collider on 8 ends on 10, while the reverse order would leave it on 9.
    for (const MatchingLayers& pair : layers) {
        if (!pair.layer1Number || collider.object().layer() != *pair.layer1Number) continue;
        if (pair.layer2Number) collider.object().SetLayer(*pair.layer2Number);
        tracker_.Add(collider);
        changed = true;
    }
    return changed;
}

// Goes by the collider's current layer alone and not by the tracker, which lets the revert for a
// single vehicle use it too.
bool ChangeVehicleLayer::SwitchBack(Collider& collider) const {
    for (const MatchingLayers& pair : layers) {
        if (!pair.layer2Number || collider.object().layer() != *pair.layer2Number) continue;
        if (pair.layer1Number) collider.object().SetLayer(*pair.layer1Number);
        return true;
    }
    return false;
}

// A product's decal is found through its parent piece and masked whether or not a layer moved; a
// vehicle's projector needs a layer switch in the same event.
void ChangeVehicleLayer::MaskShadows(Collider& collider, bool changed, bool masked) const {
    if (collider.object().tag == kProductTag)
        if (const Ref<DragableObject> piece = collider.GetInParents<DragableObject>())
            MaskDecal(piece->projector, groundMask_, masked);
    if (changed && collider.object().tag == kProjectorTag && collider.GetInParents<Vehicle>())
        MaskDecal(collider.Get<Decal>(), groundMask_, masked);
}

void ChangeVehicleLayer::OnTriggerEnter(Collider& other) {
    if (IsPit(other)) return;
    MaskShadows(other, SwitchIn(other), true);
}

void ChangeVehicleLayer::OnTriggerExit(Collider& other) {
    if (IsPit(other)) return;
    const bool changed = changeColliders && SwitchBack(other);
    tracker_.Remove(other);
    MaskShadows(other, changed, false);
}

void ChangeVehicleLayer::RevertAllChanges() {
    changeColliders = false;
    for (const Ref<Collider> collider : tracker_.Alive()) SwitchBack(*collider);
    tracker_.Clear();
}

// Reaches inactive colliders too, and leaves the flag and the tracker alone, so the boxes go on
// switching what enters.
void ChangeVehicleLayer::RevertAllChanges(Ref<Vehicle> vehicle) {
    if (!vehicle) return;
    for (const Ref<Collider> collider : vehicle->GetAllInChildren<Collider>(Inactive::Include)) SwitchBack(*collider);
}

// A layer name that the world does not define leaves the wheel where it is.
void DisableWheels::OnTriggerEnter(Collider& other) {
    if (!other.Get<WheelCollider>()) return;
    if (const std::optional<Layer> inside = Layer::Named(ignoreGround)) other.object().SetLayer(*inside);
}

void DisableWheels::OnTriggerExit(Collider& other) {
    if (!other.Get<WheelCollider>()) return;
    if (const std::optional<Layer> outside = Layer::Named(defaultLayer)) other.object().SetLayer(*outside);
}

} // namespace bw
