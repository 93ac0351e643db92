// Teleports: onto a marker, back to the base, onto the nearest free stretch of road, and down onto the ground.
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "game/hud/map/map_navigation.h"
#include "game/hud/notifications/ql_notifications2.h"
#include "game/layers.h"
#include "game/machines/trailers/semi_tractor.h"
#include "game/machines/trailers/trailer.h"
#include "game/machines/trailers/trailer_check_boxes.h"
#include "game/machines/trailers/trailer_conector.h"
#include "game/roads/ql_road_manager.h"
#include "game/roads/traffic/vehicle_ai_control_high.h"
#include "game/session/game_controller.h"
#include "game/session/vector_utils.h"
#include "game/vehicles/places/main_base.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_bodies.h"

#include <set>

namespace bw {

namespace {

constexpr float kGroundProbe = 5;      ///< Metres down from a teleport's target to the road or terrain.
constexpr float kLandingProbe = 10;    ///< Metres down from where the vehicle was put, to what it may stand on.
constexpr float kGroundingProbe = 100; ///< Metres down from a wheel, for a vehicle restored in the air.
constexpr float kLift = 0.1f;          ///< Metres above the ground at which a teleport first puts the vehicle.
constexpr float kMarkerLift = 1;       ///< Metres above a marker.
constexpr float kSafeHeight = 58;      ///< Metres: above the town's ground everywhere near the base.
constexpr float kFreeRadius = 5;       ///< Metres around a road point that must be free of vehicles.
constexpr int kRoadPasses = 10;        ///< Road points tried before the nearest is taken anyway.
constexpr Vec3 kNoPoint{0, -10000, 0}; ///< A candidate that was found taken.

using Point = QLRoadManager::Point;

Point NearestRoadPoint(QLRoadManager& roads, const Transform& car) {
    Point point = roads.GetNearestPoint(car, {}, true, false);
    return point ? point : roads.GetNearestPointDesperationMode(car.position());
}

Quat HeadingAlong(const NavigationPoint& point) {
    Vec3 heading;
    if (!point.next.empty()) heading = Normalized(point.next.front().to - point.position);
    else heading = VectorUtils::to3D(VectorUtils::xz(point.direction));
    return Quat::Look(heading);
}

} // namespace

void Vehicle::ActivateWheels() {
    for (const Ref<Object> wheelObject : wheels)
        if (wheelObject) wheelObject->SetActive(true);
}

void Vehicle::MoveToPosition(Vec3 pos, Quat rotation) {
    if (!isStationary) ChangeSteeringToDriveMode();
    DisconnectFromTrailer();
    ResetJoints();
    ActivateWheels();

    // The box's bottom goes just above the road first, so that the landing ray starts above what it should meet.
    const Bounds& box = collisionCheckBounds;
    if (const std::optional<RaycastHit> ground =
            Physics::Raycast(pos, kDown, kGroundProbe, layers::kGround, Triggers::Ignore))
        pos.y -= ground->distance - box.extents.y + box.center.y + kLift;
    Uncouple();
    transform().SetPose({pos, rotation});
    PlaceOnMask();

    UpdateRecord();
    if (pausedBodies)
        for (const Ref<Object> wheelObject : wheels)
            if (wheelObject) wheelObject->SetActive(false);
    if (IsDriven())
        if (const Ref<MapNavigation> navigation = MapNavigation::GetInstance()) navigation->RestartNavigation();
}

void Vehicle::PlaceOnMask() {
    const Bounds& box = collisionCheckBounds;
    const Vec3 at = transform().position();
    if (const std::optional<RaycastHit> hit = Physics::Raycast(at, kDown, kLandingProbe, mask, Triggers::Ignore))
        transform().SetPosition(hit->point + kUp * (box.extents.y - box.center.y));
}

void Vehicle::MoveToPosition(Ref<Transform> t) {
    if (!t) return;
    // A trailer with its box in the middle of the spot, not its pivot: that is its kingpin, at its front, and set there
    // it would stand half its length out of a parking bay into the lane between the rows.
    const bool trailer = Ref<Vehicle>(this).As<Trailer>() != nullptr;
    const Vec3 offMiddle = trailer ? t->rotation() * Vec3{0, 0, collisionCheckBounds.center.z} : Vec3{};
    MoveToPosition(t->position() + kUp * kMarkerLift - offMiddle, t->rotation());
}

void Vehicle::DisconnectFromTrailer() {
    const Ref<Trailer> carrier = GetInParents<Trailer>();
    if (carrier && carrier.get() != static_cast<Vehicle*>(this) && carrier->connector &&
        carrier->connector->checkBoxScript)
        carrier->connector->checkBoxScript->UnBlockCargo();
}

void Vehicle::Uncouple() {
    if (const Ref<Trailer> trailer = Ref<Vehicle>(this).As<Trailer>()) {
        if (trailer->connector) trailer->connector->Disconecting();
    } else if (const Ref<SemiTractor> tractor = Ref<Vehicle>(this).As<SemiTractor>()) {
        if (!tractor->conector) return;
        tractor->conector->Disconecting();
        tractor->conector = nullptr;
        tractor->conected = false;
        QLNotifications2::Instance().SendNotification(NotificationTypes::TRAILER_DISCONNECTED);
    }
}

bool Vehicle::ResetVehicle() {
    if (_rigidbody) _rigidbody->SetVelocity(kZero);
    const Ref<GameController> session = GameController::Instance();
    const Ref<MainBase> base = session ? session->mainBase : nullptr;
    const Vec3 at = transform().position();
    Vec3 target{at.x, kSafeHeight, at.z};
    if (base) {
        if (const Ref<Transform> spot = base->GetVehicleSpawnPoint()) {
            MoveToPosition(spot);
            return true;
        }
        target.y = base->transform().position().y + 1;
    }
    MoveToPosition(target, Quat{});
    return true;
}

bool Vehicle::ResetVehicleToNearestRoadPoint() {
    const Ref<QLRoadManager> roads = QLRoadManager::GetInstance();
    if (!roads) return false;
    Point point = NearestRoadPoint(*roads, transform());
    if (!point) return false;

    const Ref<GameController> session = GameController::Instance();
    const LayerMask others = session ? session->vehiclesMask : LayerMask{};
    std::set<const NavigationPoint*> visited;
    Vec3 candidate = kNoPoint;
    Quat rotation;
    for (int passes = 0; candidate == kNoPoint;) {
        rotation = HeadingAlong(*point);
        candidate = point->position;
        for (const Ref<Collider> near : Physics::OverlapSphere(point->position + collisionCheckBounds.center,
                                                               kFreeRadius, others, Triggers::Ignore)) {
            if (const Ref<VehicleAIControlHigh> car = near->GetInParents<VehicleAIControlHigh>()) {
                car->SetActive(false); // Traffic makes way.
                continue;
            }
            // The vehicle is never in its own way: an overturned one is set upright where it lies.
            const Ref<Vehicle> standing = near->GetInParents<Vehicle>();
            if (!standing || standing.get() == this) continue;
            // A point seen taken once before is taken anyway: the road has nothing better.
            if (!visited.insert(point.get()).second) break;
            candidate = kNoPoint;
            const Point next = point->isCrossing ? roads->GetNextCrossingPoint(*point, standing->transform(), true)
                                                 : roads->GetNextStreetPoint(*point, true);
            // Where the road goes on no further, the nearest point is taken.
            if (!next) {
                point = NearestRoadPoint(*roads, transform());
                if (!point) return false;
                candidate = point->position;
            } else {
                point = next;
            }
            break;
        }
        if (++passes >= kRoadPasses && candidate == kNoPoint) {
            point = NearestRoadPoint(*roads, transform());
            if (!point) return false;
            candidate = point->position;
        }
    }

    Uncouple();
    if (_rigidbody) _rigidbody->Stop();
    isTransported = false;
    MoveToPosition(candidate, rotation);
    return true;
}

void Vehicle::PutOnTheGround() {
    const Vec3 forward = transform().forward();
    transform().SetRotation(Quat::Look(forward, kUp));
    const Ref<WheelCollider> wheel = GetInChildren<WheelCollider>(Inactive::Include);
    if (!wheel) return;
    if (const std::optional<RaycastHit> hit =
            Physics::Raycast(wheel->transform().position(), kDown, kGroundingProbe, mask, Triggers::Ignore))
        transform().Translate(transform().up() * -(hit->distance - wheel->radius()));
}

} // namespace bw
