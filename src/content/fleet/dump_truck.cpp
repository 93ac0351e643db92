/*
 * Builds the dump truck from its model, a wheeled frame and a tipper with a tailgate. The model
 * must stand first, because the load space is taken from it.
 */
#include "content/models/dumptruck/dump_truck.h"
#include "content/fleet/tipper.h"
#include "content/fleet/truck_frames.h"
#include "content/fleet/trucks.h"
#include "game/machines/trucks/dump_truck.h"

namespace bw::fleet {

namespace {

namespace model = models::dumptruck;

/// Ten buckets of the standard excavator, in the pit's units.
constexpr float kLoad = 7000;
// Two kilograms for each unit of kLoad, the same ratio as the articulated dumper's 24000 to 12000.
constexpr float kLoadWeight = 14000; ///< Kilograms of a full tub.

} // namespace

void BuildDumpTruckVehicle(Object& root) {
    model::BuildDumpTruck(ModelOf(root));
    auto& truck = root.Add<DumpTruck>();
    MakeWheeledVehicle(root, truck, DumpTruckFrame());
    const models::TruckShape shape = model::Shape();
    MakeTipper(root, truck,
               {.tub = model::kTipper,
                .tailgate = model::kTailgate,
                .load = DumpTruckLoad(ModelOf(root)),
                .tipAngle = model::kTipAngle,
                .dropper = {0, 1.8f, shape.rear - 0.9f},
                .maxCargo = kLoad,
                .fullLoad = kLoadWeight});
}

} // namespace bw::fleet
