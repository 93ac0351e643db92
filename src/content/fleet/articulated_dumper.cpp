/*
 * Builds the articulated dumper as a driven, tipping vehicle from a model, a wheeled frame and a
 * tipper. BuildArticulatedDumperVehicle builds the model first, then adds the machine component,
 * which both MakeWheeledVehicle and MakeTipper take. The frame and the tipper both name the
 * model's tub, so that name ties the three steps together.
 */
#include "content/models/dumptruck/articulated_dumper.h"
#include "content/fleet/tipper.h"
#include "content/fleet/truck_frames.h"
#include "content/fleet/trucks.h"
#include "content/models/machine/cabs.h"
#include "content/models/machine/truck_wheels.h"
#include "game/machines/trucks/dump_truck.h"

namespace bw::fleet {
namespace {

namespace model = models::dumptruck;

constexpr Bounds kHull = Bounds::FromMinMax({-0.8f, 1.05f, -5.0f}, {0.8f, 1.6f, 3.8f});
// Stands directly on the hull, whose top is also at 1.6. The headlamps in the frame sit at z 3.61,
// a centimetre ahead of this box's front, so moving the front means moving them too.
constexpr Bounds kEngine = Bounds::FromMinMax({-0.75f, 1.6f, 0.3f}, {0.75f, 2.0f, 3.6f});
constexpr float kLoad = 12000;       ///< In the pit's units: its tub holds that much more than a dump truck's.
constexpr float kLoadWeight = 24000; ///< Kilograms of a full tub.
constexpr Vec3 kSeat{0, model::kDumperCabFloor + 0.42f, 1.1f - 1.7f * 0.15f};

} // namespace

WheeledFrame ArticulatedDumperFrame() {
    WheeledFrame frame{.tuning = "articulated_dumper",
                       .body = kHull,
                       .solids = {kEngine},
                       .solidParts = {std::string(model::kDumperTub)},
                       .driverEyes = kSeat + models::kDriverEyes,
                       .headlamp = {0.55f, 1.85f, 3.61f},
                       .headlampSize = {0.22f, 0.14f},
                       .tailLamps = {0.6f, 1.4f, -5.0f}};
    const int axles = int(std::size(model::kDumperAxles));
    // Wheels go in axle by axle, left before right, with left at negative x. The first axle steers
    // and the last drives; with three axles, the middle pair would do neither.
    for (int axle = 0; axle < axles; ++axle)
        for (const bool left : {true, false})
            frame.wheels.push_back({.mesh = models::TruckWheelName(axle, left),
                                    .hub = {(left ? -1 : 1) * model::kDumperTrack / 2, model::kDumperWheelRadius,
                                            model::kDumperAxles[axle]},
                                    .radius = model::kDumperWheelRadius,
                                    .steer = axle == 0,
                                    .drive = axle == axles - 1});
    return frame;
}

void BuildArticulatedDumperVehicle(Object& root) {
    model::BuildArticulatedDumper(ModelOf(root));
    auto& dumper = root.Add<DumpTruckBig>();
    MakeWheeledVehicle(root, dumper, ArticulatedDumperFrame());
    // No tailgate is named here, unlike the dump truck's tipper. The dropper lies 0.8 behind the
    // hull's rear, at z -5.8.
    MakeTipper(root, dumper,
               {.tub = model::kDumperTub,
                .load = model::DumperLoadSpace(),
                .tipAngle = 60,
                .dropper = {0, 2.2f, kHull.min().z - 0.8f},
                .maxCargo = kLoad,
                .fullLoad = kLoadWeight});
}

} // namespace bw::fleet
