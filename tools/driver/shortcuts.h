#pragma once

#include "driver/driver.h"

/// Ways to set a situation up without playing to it. Each is counted, and returns when the game has settled.
namespace bw::driver::shortcuts {

/// Creates a company, with the tutorial finished, and enters the town.
void NewCompany(Driver& driver, std::string_view name);
/// Enters the town with the first stored company.
void Resume(Driver& driver);
void Save(Driver& driver);

void GrantCoins(Driver& driver, int coins);
void GrantExp(Driver& driver, int experience);
/// As if bought, but for nothing.
void GrantVehicle(Driver& driver, std::string_view name);
/// One of every model that is not in the town yet.
void GrantFleet(Driver& driver);

void Drive(Driver& driver, std::string_view vehicleName);
/// Puts the driven vehicle there.
void PlaceAt(Driver& driver, float x, float z, float yaw);

/// Takes a lot (by its name in the town's plan, such as "Lot1"), starts the project on it and tracks it. Besides the
/// catalogue's projects, the driver's game has "DigOnly": one dig and the clean-up.
void Begin(Driver& driver, std::string_view site, std::string_view project);
/// Skips the tracked site's current step, and waits until the next has begun.
void Skip(Driver& driver);

} // namespace bw::driver::shortcuts
