#pragma once

#include "driver/driver.h"

#include <nlohmann/json.hpp>

// The answers of the commands that only look.
namespace bw::driver {

using Json = nlohmann::ordered_json;

/// What the game has now; with BRACKWOLD_DRIVER_COMPANY, also the company's fields.
Json StateReport(const Driver& driver);
Json WidgetsReport();
Json StatsReport(Driver& driver);

// With BRACKWOLD_DRIVER_COMPANY alone.

/// Adds the coins, the level, the tutorial, the notifications, the traffic, the vehicle and the site.
void AddCompanyState(Json& state);
Json CatalogueReport();

} // namespace bw::driver
