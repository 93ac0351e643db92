#pragma once

#include "driver/driver.h"

#include <nlohmann/json.hpp>

// The answers of the commands that only look.
namespace bw::driver {

using Json = nlohmann::ordered_json;

/// The scene, the errors and the shortcuts, the company's fields and the hash of the world.
Json StateReport(const Driver& driver);
Json WidgetsReport();
Json StatsReport(Driver& driver);
/// The whole process's resident memory.
double ResidentMegabytes();

/// Adds the coins, the level, the tutorial, the notifications, the traffic, the vehicle and the site.
void AddCompanyState(Json& state);
Json CatalogueReport();

} // namespace bw::driver
