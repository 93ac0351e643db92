/*
 * Reads one vehicle's table from the fleet's tuning file over the struct's defaults, leaving the
 * driving numbers to their own reader.
 */
#include "content/fleet/fleet_tuning.h"

#include "engine/core/data_table.h"

namespace bw::fleet {
namespace {

constexpr std::string_view kFile = "tuning/fleet.toml";

} // namespace

FleetTuning FleetTuning::Load(std::string_view vehicle) {
    const DataTable table = DataTable::Load(kFile).Table(vehicle);
    FleetTuning tuning;
    table.Read("mass", tuning.mass);
    table.Read("center_of_mass", tuning.centerOfMass);
    table.Read("suspension_travel", tuning.suspensionTravel);
    table.Read("door_speed", tuning.doorSpeed);
    // Checked after reading, so only a written value can fail: a table without the key keeps 5000,
    // which passes.
    if (tuning.mass <= 0) table["mass"].Fail("must be more than 0");
    if (tuning.suspensionTravel <= 0) table["suspension_travel"].Fail("must be more than 0");
    // Reads the rest, and rejects what neither knows.
    tuning.driving = DrivingTuning::Read(table);
    return tuning;
}

} // namespace bw::fleet
