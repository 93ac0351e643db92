#include "game/construction/catalogue/vehicle_object.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/session/game_controller.h"
#include "game/session/records/profile.h"
#include "game/session/vector_utils.h"
#include "game/vehicles/vehicle.h"

// The rules of a company that look at the running session.
namespace bw {
namespace {

constexpr float kWorldMin = 0;    ///< Metres; the bounds within which a saved position must lie.
constexpr float kWorldMax = 6000; ///< Metres.

} // namespace

Profile* Profile::Current() {
    const Ref<GameController> session = GameController::Instance();
    return session ? session->currentProfile.get() : nullptr;
}

int Profile::playerLevel() {
    const int level = LevelOf(GetExp());
    // A company just read from its files starts at -1, so that loading one is never taken for a level-up.
    if (currentLevel != -1 && currentLevel < level) QLAnalytics::LogLevelUp(level, userName);
    currentLevel = level;
    return level;
}

bool Profile::HasVehicles(VehicleTypeFlags types) const {
    int present = 0;
    if (const Ref<GameController> session = GameController::Instance())
        for (const Vehicle* vehicle : session->vehiclesList)
            if (vehicle) present |= int(vehicle->type);
    return (present & int(types)) == int(types);
}

bool Profile::ApplyVehicleChanges(Ref<Vehicle> vehicle) {
    const Ref<GameController> session = GameController::Instance();
    if (!vehicle || (session && Contains(session->rentalVehicles, vehicle))) return false;
    VehicleData* record = FindVehicle(vehicle->vehicleObject);
    if (!record) {
        if (session) session->AddNewVehicle(*vehicle);
        return false;
    }
    const Transform& transform = vehicle->transform();
    record->position = VectorUtils::ClampAxis(VectorUtils::ClampNaN(transform.position(), 0), kWorldMin, kWorldMax);
    record->rotation = transform.rotation();
    record->variables = vehicle->SaveVariables();
    record->exp = vehicle->exp;
    if (session && session->currentVehicle) record->isOccupied = session->currentVehicle == vehicle;
    return true;
}

} // namespace bw
