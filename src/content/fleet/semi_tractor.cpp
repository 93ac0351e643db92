#include "content/models/semitractor/semi_tractor.h"
#include "content/fleet/truck_frames.h"
#include "content/fleet/trucks.h"
#include "engine/physics/collider.h"
#include "game/layers.h"
#include "game/machines/trailers/semi_tractor.h"

namespace bw::fleet {
namespace {

namespace model = models::semitractor;

/// What a trailer's connector looks for: the slot in the plate, which takes the kingpin. It is small, so that the
/// trailer couples only once its kingpin is over the slot, and the joint that then takes hold barely moves it.
constexpr std::string_view kCouplingTag = "TrailerConector";
constexpr float kSlotReach = 0.15f;
constexpr Vec3 kPlate{0.9f, 0.08f, 0.9f};
/// A trailer's weight bears on the fifth wheel, so the tractor's balance moves back over its drive axle.
constexpr Vec3 kCoupledCenterOfMass{0, 1.1f, -1.6f};

} // namespace

WheeledFrame SemiTractorFrame() { return TruckFrame("semi_tractor", model::Shape()); }

void BuildSemiTractorVehicle(Object& root) {
    Object& model = ModelOf(root);
    model::BuildSemiTractor(model);
    Object& plate = *model.FindDescendant(model::kFifthWheel);
    plate.Add<BoxCollider>(kPlate, Vec3{0, -kPlate.y / 2, 0});
    Object& slot = plate.Child("KingpinSlot").OnLayer(layers::kIgnoreRaycast);
    slot.tag = std::string(kCouplingTag);
    slot.Add<SphereCollider>(kSlotReach).SetTrigger(true);
    auto& tractor = root.Add<SemiTractor>();
    tractor.coMWhenConnected = model.Child("CoupledCenterOfMass").At(kCoupledCenterOfMass).transform();
    MakeWheeledVehicle(root, tractor, SemiTractorFrame());
}

} // namespace bw::fleet
