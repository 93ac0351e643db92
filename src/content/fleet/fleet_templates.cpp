#include "content/fleet/fleet_templates.h"

#include "content/fleet/wheeled_vehicle.h"
#include "content/screens/map/map_icons.h"
#include "content/traffic/traffic.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/layers.h"
#include "game/vehicles/vehicle.h"

#include <optional>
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

/// Metres above and below the cars' rays that the outline reaches, for a body that sags or pitches on its springs.
constexpr float kOutlineReach = 0.25f;
/// Metres above the ground up to which a solid counts as part of the outline that a car could drive into.
constexpr float kOutlineTop = 3;
/// What a machine is made of, down to the tool that it carries out in front: the rest are its wheels and triggers.
constexpr LayerMask kSolids{layers::kVehicle, layers::kTrailer, layers::kTool};

bool IsSolid(const Collider& collider) {
    return kSolids.Has(collider.object().layer()) && !collider.isTrigger() &&
           !dynamic_cast<const WheelCollider*>(&collider);
}

/// The level box, in the root's space, round every solid of the machine that stands low enough to be driven into.
std::optional<Bounds> Outline(Object& root) {
    const float ground = -kPivotHeight;
    std::optional<Bounds> outline;
    for (const Ref<Collider>& collider : root.GetAllInChildren<Collider>(Inactive::Include)) {
        if (!IsSolid(*collider)) continue;
        for (const Vec3 corner : collider->bounds().Corners()) {
            const Vec3 local = root.transform().InverseTransformPoint(corner);
            if (local.y > ground + kOutlineTop) continue;
            if (outline) outline->Encapsulate(local);
            else outline = Bounds::FromMinMax(local, local);
        }
    }
    return outline;
}

} // namespace

// A car sees only by level rays at one height, so a machine whose outline there lies inside its outline above (an
// open bed, a raised chassis, an overhanging counterweight) is driven into before it is seen. A box over the whole
// outline at that height, on a layer that meets only the cars, lets them see it and stops them. It rides on a
// kinematic body of its own, so that the machine's body keeps its mass, balance and inertia, and no other body's
// rays or contacts meet it: the machine drives as before.
Template::Builder WithTrafficOutline(Template::Builder build) {
    return [build = std::move(build)](Object& root) {
        build(root);
        const std::optional<Bounds> outline = Outline(root);
        if (!outline) return;
        const float rays = -kPivotHeight + traffic::kRaysHeight;
        const Vec3 low = outline->min().WithY(rays - kOutlineReach), high = outline->max().WithY(rays + kOutlineReach);
        Object& box = root.Child("TrafficOutline").At((low + high) / 2).OnLayer(layers::kTrafficOutline);
        box.Add<Rigidbody>().SetKinematic(true);
        box.Add<BoxCollider>(high - low);
    };
}

void RegisterVehicle(std::string_view name, Template::Builder machine, Template::Builder model) {
    Resources::AddTemplate(std::string(VehicleObject::kTemplateFolder).append(name),
                           screens::WithMapIcon(name, WithAsset(name, WithTrafficOutline(std::move(machine)))));
    Resources::AddTemplate(std::string(VehicleObject::kModelFolder).append(name), std::move(model));
}

} // namespace bw::fleet
