#include "content/level/starting_fleet.h"

#include "content/screens/map/map_icons.h"
#include "content/town/layout.h"
#include "content/town/places.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/vehicles/places/main_base.h"
#include "game/vehicles/places/vehicle_spawnpoints.h"
#include "game/vehicles/vehicle.h"

#include <algorithm>
#include <string>

namespace bw::level {
namespace {

using town::Place;

constexpr float kSpotHeight = 4;   ///< Metres: the height of a parking spot's box, which holds a parked body.
constexpr float kSpotLift = 0.3f;  ///< Metres between the ground and the bottom of a spot's box.
constexpr float kParkLift = 0.05f; ///< Metres above the ground at which a vehicle is put, to settle on its wheels.
constexpr Vec3 kExcavatorBeside{22, 0, -9}; ///< In the bus station's frame: on its plate, clear of the pit.
constexpr Vec3 kCraneBeside{22, 0, 10};
constexpr int kBaseIconPriority = 2; ///< Its row follows those of the sites and the vehicles.

const Place* PlaceNamed(std::string_view name, Place::Kind kind) {
    const auto& places = town::Layout::Get().places;
    const auto found = std::ranges::find_if(
        places, [&](const Place& place) { return place.kind == kind && (name.empty() || place.name == name); });
    return found == places.end() ? nullptr : &*found;
}

/// Puts the catalogue's vehicle of that name down, just above the ground; nothing when the catalogue lacks it.
void Park(Object& fleet, std::string_view name, Pose pose) {
    const Ref<VehicleObject> asset = Resources::Load<VehicleObject>(std::string(Folders::kVehicles).append(name));
    const Template model = asset ? asset->GetTemplate() : Template{};
    if (!model) return;
    Object& parked = model.Instantiate(pose, &fleet);
    // From the bottom of its tyres or tracks, wherever its pivot stands.
    const Ref<Vehicle> vehicle = parked.GetInChildren<Vehicle>(Inactive::Include);
    const float bottom = vehicle ? vehicle->collisionCheckBounds.min().y : 0;
    parked.transform().SetPosition(pose.position.WithY(town::kGroundHeight + kParkLift - bottom));
}

/// In the base's own space.
constexpr Vec3 kToolSpot{-20, 0, 8};

Object& AddBase(Scene& scene, const Place& place, const std::vector<Pose>& bays) {
    Object& base = scene.Root("MainBase");
    auto& spots = base.Add<VehicleSpawnpoints>();
    for (size_t i = 0; i < bays.size(); ++i) {
        const Vec3 centre = bays[i].position + kUp * (town::kGroundHeight - bays[i].position.y + kSpotLift +
                                                      kSpotHeight / 2);
        Object& spot = base.Child("ParkingSpot" + std::to_string(i))
                           .At(centre)
                           .Turned({0, place.yaw, 0})
                           .Scaled({town::kParkingBaySize.x, kSpotHeight, town::kParkingBaySize.y});
        spots.vehiclesSpawnPoints.push_back(&spot.transform());
    }
    auto& yard = base.Add<MainBase>();
    yard.vsp = &spots;
    Object& marked = base.Child("Place").At(place.position);
    screens::AddMapIcon(marked, MapIconPoint::MapIconType::BASE, {.priority = kBaseIconPriority, .markers = false})
        .mainBase = yard;
    // Where the machines' spare tools wait, in the open corner left of the front bays.
    const Vec3 toolSpot = place.ToWorld(kToolSpot);
    yard.toolsSpawnPoints.push_back(
        &base.Child("ToolSpot").At({toolSpot.x, town::kGroundHeight + kSpotLift, toolSpot.z}).transform());
    return base;
}

} // namespace

void AddStartingFleet(Scene& scene) {
    const Place* base = PlaceNamed("", Place::Kind::Base);
    if (!base) return;
    const std::vector<Pose> bays = town::ParkingBays(*base);
    AddBase(scene, *base, bays);

    Object& fleet = scene.Root("StartingFleet");
    // The pickup ahead of every other vehicle in the scene: a new game starts in the first one found.
    if (!bays.empty()) Park(fleet, "Pickup", bays[0]);
    if (bays.size() > 1) Park(fleet, "FlatbedTruck", bays[1]);
    if (const Place* busStation = PlaceNamed("BusStation", Place::Kind::Landmark)) {
        const Quat facing = Quat::Yaw(busStation->yaw);
        Park(fleet, "CompactExcavator", {busStation->ToWorld(kExcavatorBeside), facing});
        // Facing into the site, as a crane is left that will work there: it drives off into the site, and backs
        // out to its spot again when it moves from one place to another.
        Park(fleet, "MobileCrane", {busStation->ToWorld(kCraneBeside), facing * Quat::Yaw(180)});
    }
}

} // namespace bw::level
