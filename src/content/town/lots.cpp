#include "content/town/lots.h"

#include "content/buildings/pit.h"
#include "content/screens/map/map_icons.h"
#include "content/town/layout.h"
#include "content/town/places.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/sites/plot.h"
#include "game/construction/sites/vehicle_counter.h"
#include "game/vehicles/places/vehicle_spawnpoints.h"

namespace bw::town {
namespace {

constexpr float kWatchedHeight = 8;  ///< Metres above the ground that a site's boxes reach.
constexpr float kCounterMargin = 2;  ///< Metres of the counter's box beyond the pit on each side.
constexpr float kSpotHeight = 4;     ///< Metres: the height of a parking spot's box.
constexpr float kSpotLift = 0.3f;    ///< Metres between the ground and the bottom of a spot's box.
constexpr float kSpotFromEdge = 4;   ///< Metres from the lot's edge to the middle of a row of spots.
constexpr float kDrivewayClear = 11.5f; ///< Metres from the middle to a front spot, clear of the driveway.

/// The districts in the order in which they open, as the plan counts them.
Ref<District> DistrictNumber(int index) {
    const RefList<District> districts = Resources::LoadAll<District>(Folders::kDistricts);
    return index >= 0 && index < Count(districts) ? districts[index] : nullptr;
}

/// Each of the lot's parking spots as a box of a bay's size, which a vehicle moved there fills.
VehicleSpawnpoints& AddParkingSpots(Object& site, const Place& place) {
    auto& spots = site.Add<VehicleSpawnpoints>();
    int number = 0;
    for (const LotParkingSpot& at : LotParkingSpots(place.size)) {
        Object& spot = site.Child("ParkingSpot" + std::to_string(number++))
                           .At({at.middle.x, kSpotLift + kSpotHeight / 2, at.middle.y})
                           .Turned({0, at.yaw, 0})
                           .Scaled({kParkingBaySize.x, kSpotHeight, kParkingBaySize.y});
        spots.vehiclesSpawnPoints.push_back(&spot.transform());
    }
    return spots;
}

/// Who stands on the site: a unit box, sized by its object's scale, over the pit and a margin around it.
VehicleCounter& AddCounter(Object& site) {
    const float side = buildings::kPitSide + 2 * kCounterMargin;
    Object& box = site.Child("VehicleCounter").At({0, kWatchedHeight / 2, 0}).Scaled({side, kWatchedHeight, side});
    box.Add<BoxCollider>().SetTrigger(true);
    return box.Add<VehicleCounter>();
}

} // namespace

/// Two spots at the front, either side of the driveway, and three at the back, all outside the counter's box. A
/// vehicle parks along the lot's x; at the front, facing the driveway, for a long one put there facing the side fence
/// has no room to turn.
std::vector<LotParkingSpot> LotParkingSpots(Vec2 size) {
    const Vec2 half = size / 2;
    const float front = half.y - kSpotFromEdge, back = -front, wide = half.x - kParkingBaySize.y / 2 - 1;
    std::vector<LotParkingSpot> spots;
    for (const Vec2 at : {Vec2{-kDrivewayClear, front}, Vec2{kDrivewayClear, front}, Vec2{-wide, back}, Vec2{0, back},
                          Vec2{wide, back}})
        spots.push_back({at, at.x > 0 && at.y > 0 ? -90.0f : 90.0f});
    return spots;
}

void AddLotSite(Object& placeObject, const Place& place) {
    // A town built without its catalogue, as its scenery alone, has no sites.
    const Ref<PlotObject> entry = Folders::Find<PlotObject>(place.name, Folders::kPlots);
    if (!entry) return;
    // What a sale clears: the whole lot, parking spots and all.
    placeObject.Add<BoxCollider>(Vec3{place.size.x, kWatchedHeight, place.size.y}, Vec3{0, kWatchedHeight / 2, 0})
        .SetTrigger(true);
    auto& lot = placeObject.Add<Plot>();
    lot.plotObj = entry;
    lot.district = DistrictNumber(place.district);
    lot.terrainType = entry->parcelType;
    lot.spawnBuildingInStart = false;
    lot.fieldBounds = std::max(place.size.x, place.size.y) / 2;
    if (const Ref<Object> cover = placeObject.Find("SoilCover")) lot.ObjectsToDisable.push_back(cover);
    lot.vsp = AddParkingSpots(placeObject, place);
    lot.vCounter = AddCounter(placeObject);
    screens::AddSiteIcon(placeObject, MapIconPoint::MapIconType::PLOT).plot = lot;
}

} // namespace bw::town
