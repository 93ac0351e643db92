#pragma once

#include "game/session/records/placed_object_data.h"
#include "game/session/records/plot_data.h"
#include "game/vehicles/vehicle_type.h"

#include <memory>

namespace bw {

class Vehicle;

/// A company's totals.
struct ProfileData {
    int coins = 0;                ///< Direct charges can take it below zero.
    std::string saveDate;         ///< Local time, as `LocalDateText` writes it.
    int constructionsStarted = 0; ///< Also the next construction's id.

    int skillDigging = 0;
    int skillTransporting = 0;
    int skillRolling = 0;
    int skillPickingUp = 0;
    int skillCementFilling = 0;

    std::vector<std::string> unlockedDistricts;
    OrderedMap<std::string, bool> shownTutorials;
    float traveledKm = 0;
    float excavatorTraveledKm = 0;
    float dirtDug = 0;
    int playtime = 0; ///< Seconds.

    bool operator==(const ProfileData&) const = default;
};

/// One player's company: everything that a save holds.
struct Profile {
    enum class UserGender { MALE = 0, FEMALE = 1 };

    std::string profileID; ///< Empty until the first save.
    int lastSaveID = 0;    ///< How often it has been saved. Up to 1 it is a new game.
    std::string userName;
    std::string companyName;
    std::string userAvatar;
    UserGender gender = UserGender::MALE;

    ProfileData profileData;
    std::vector<VehicleData> vehicles;
    std::vector<std::shared_ptr<ProductData>> products; ///< Shared with the stores and screens that work on a stack.
    std::vector<PlotData> plots;
    std::vector<PlacedObjectData> tools;

    /// Its files could not be read. It shows the header of a backup, and can be neither played nor saved.
    bool damaged = false;
    int currentLevel = -1; ///< The last answer of `playerLevel`.

    /// The company that is being played, or null.
    static Profile* Current();

    void GenerateProfileID();
    /// Capital letters and digits.
    static std::string RandomString(int length);

    /// The sum of the five skills.
    int GetExp() const;
    /// In 0..19. A rise since the last call is reported to the analytics service.
    int playerLevel();
    /// The level that so much experience reaches: how many thresholds of `Profiles::levels` it has passed.
    static int LevelOf(int exp);
    /// How far the experience has come towards the next level, in 0..1.
    float GetLevelFill() const;
    /// The coins, and the price of every vehicle. It stops at the limits of an `int`.
    int GetCompanyValue() const;

    /// Whether the session's vehicles cover all of these types between them.
    bool HasVehicles(VehicleTypeFlags types) const;
    /// Null when the company has no such vehicle.
    VehicleData* FindVehicle(Ref<VehicleObject> asset);
    /// Brings the vehicle's record up to date. False for a rented vehicle, and for one that had no record: that one
    /// is handed to `GameController::AddNewVehicle`.
    bool ApplyVehicleChanges(Ref<Vehicle> vehicle);
};

} // namespace bw
