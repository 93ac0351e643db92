/*
 * Prepares a playable session for a test scene in two stages. OnCreate sets the current company
 * and then registers the vehicles already in the scene; OnStart makes the two template vehicles
 * and registers them through HandOver. The company has to be in place before the first vehicle is
 * added.
 */
#include "game/developer/debug_profile.h"

#include "engine/scene/find.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/session/storage/profiles.h"
#include "game/vehicles/vehicle.h"

namespace bw {

namespace {

constexpr float kSecondAhead = 10; ///< Metres along this object's forward.
constexpr float kSecondUp = 1;     ///< Metres, so that it falls onto the ground rather than into it.

} // namespace

void DebugProfile::OnCreate() {
    const Ref<GameController> session = GameController::Instance();
    if (!session) return;
    if (newProfile) {
        auto profile = std::make_shared<Profile>();
        profile->userName = kProfileId;
        profile->profileData.coins = session->environmentConfiguration.startCoinsValue;
        session->currentProfile = std::move(profile);
    } else {
        session->currentProfile = Profiles::LoadProfile(std::string(kProfileId));
    }
    for (const Ref<Vehicle> vehicle : FindAll<Vehicle>()) session->AddNewVehicle(*vehicle);
}

void DebugProfile::OnStart() {
    // Measured from the world's origin, where the first vehicle goes, not from this object: a
    // forward of (0, 0, 1) gives (0, 1, 10).
    const Vec3 ahead = transform().forward() * kSecondAhead + Vec3{0, kSecondUp, 0};
    if (firstVehicle) HandOver(firstVehicle.Instantiate(Pose{}));
    if (secondVehicle) HandOver(secondVehicle.Instantiate(Pose{ahead, Quat{}}));
}

void DebugProfile::HandOver(Object& made) {
    const Ref<GameController> session = GameController::Instance();
    // Looks on the made object itself, so the template needs its Vehicle at the root.
    const Ref<Vehicle> vehicle = made.Get<Vehicle>();
    if (session && vehicle) session->AddNewVehicle(*vehicle);
}

void DebugProfile::DestroyAllVehicles() {
    for (const Ref<Vehicle> vehicle : FindAll<Vehicle>()) vehicle->object().Destroy();
}

} // namespace bw
