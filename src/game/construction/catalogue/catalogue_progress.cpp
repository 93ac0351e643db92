#include "engine/platform/preferences.h"
#include "game/construction/catalogue/building_project.h"
#include "game/session/game_controller.h"
#include "game/vehicles/vehicle.h"

#include <stdexcept>

// What the current company has done with the catalogue. The assets are shared by every company, so these answers
// live in the company's record or in the preference store, never in the asset.

namespace bw {
namespace {

Profile& CurrentProfile() {
    Profile* profile = Profile::Current();
    if (!profile) throw std::logic_error("the catalogue was asked about a company while none is played");
    return *profile;
}

/// The models of every vehicle of the session, owned, rented or placed in the level.
RefList<VehicleObject> SessionFleet() {
    RefList<VehicleObject> models;
    if (const Ref<GameController> session = GameController::Instance())
        for (const Ref<Vehicle> vehicle : session->vehiclesList)
            if (vehicle) models.push_back(vehicle->vehicleObject);
    return models;
}

std::string AchievementKey(const BuildingProject& project) { return CurrentProfile().profileID + project.projectName; }

} // namespace

bool Mission::CanTeake(const Profile& profile) const {
    return requiredVehicleTypes == VehicleTypeFlags::None || profile.HasVehicles(requiredVehicleTypes);
}

bool BuildingProject::IsAvailable() const { return FleetMeets(GetRequiredVehicles(), SessionFleet()); }

bool BuildingProject::isAchievementDone() const { return Preferences::GetInt(AchievementKey(*this)) > 0; }
void BuildingProject::SetAchievementDone(bool done) const { Preferences::SetInt(AchievementKey(*this), done ? 1 : 0); }

bool SpecialBuildingProject::CanTake() const { return CurrentProfile().GetExp() >= reqiredExp; }

bool District::IsUnlocked() const { return Contains(CurrentProfile().profileData.unlockedDistricts, districtName); }
void District::Unlock() const { CurrentProfile().profileData.unlockedDistricts.push_back(districtName); }

bool TutorialObject::isDone() const { return CurrentProfile().profileData.shownTutorials.Get(tutorialName, false); }
void TutorialObject::SetDone(bool done) const { CurrentProfile().profileData.shownTutorials[tutorialName] = done; }

} // namespace bw
