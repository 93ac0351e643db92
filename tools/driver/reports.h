#pragma once

#include "driver/driver.h"

#include <nlohmann/json.hpp>

// The answers of the commands that only look.
namespace bw::driver {

using Json = nlohmann::ordered_json;

Json StateReport(const Driver& driver);
Json WidgetsReport();
Json CatalogueReport();
Json StatsReport(Driver& driver);

} // namespace bw::driver
