#include "content/fleet/fleet_templates.h"

#include "content/screens/map/map_icons.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/vehicles/vehicle.h"

#include <string>

namespace bw::fleet {

namespace {

/// The follow view circles the middle of the vehicle's body, not the ground under it, so that a tall machine is framed
/// rather than looked at from below. A template may aim it itself, as the tower crane does at its mast.
void AimFollowView(Vehicle& vehicle) {
    if (vehicle.cameraPositionOverride) return;
    const Bounds& body = vehicle.collisionCheckBounds;
    vehicle.cameraPositionOverride = vehicle.object().Child("FollowTarget").At(body.center).transform();
}

/// Every vehicle made by the builder carries the catalogue's asset of that name.
Template::Builder WithAsset(std::string_view name, Template::Builder build) {
    return [build = std::move(build), asset = std::string(Folders::kVehicles).append(name)](Object& root) {
        build(root);
        // Looked up at each instance: the catalogue may be read after the templates are added.
        if (const Ref<Vehicle> made = root.GetInChildren<Vehicle>(Inactive::Include)) {
            made->vehicleObject = Resources::Load<VehicleObject>(asset);
            AimFollowView(*made);
        }
    };
}

} // namespace

void RegisterVehicle(std::string_view name, Template::Builder machine, Template::Builder model) {
    Resources::AddTemplate(std::string(VehicleObject::kTemplateFolder).append(name),
                           screens::WithMapIcon(name, WithAsset(name, std::move(machine))));
    Resources::AddTemplate(std::string(VehicleObject::kModelFolder).append(name), std::move(model));
}

} // namespace bw::fleet
