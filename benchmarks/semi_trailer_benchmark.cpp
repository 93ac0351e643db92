// What a loaded semi-trailer costs to drive: the tractor, its flatbed trailer and a bed of pieces strapped down, on
// flat ground, with every part of the vehicles that runs in play.
#include "content/fleet/trailers.h"
#include "content/fleet/trucks.h"
#include "content/fleet/wheeled_vehicle.h"
#include "content/goods/product_pieces.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"
#include "game/layers.h"
#include "game/machines/cargo/cargo_container.h"
#include "game/machines/trailers/semi_tractor.h"
#include "game/machines/trailers/trailer.h"
#include "game/machines/trailers/trailer_conector.h"
#include "game/session/events/named_events.h"
#include "game/session/game_controller.h"
#include "game/vehicles/driving/vehicle_controller.h"
#include "game/vehicles/driving/vehicle_standard_input.h"
#include "support/temp_folder.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace bw {
namespace {

constexpr double kLeastTimesRealTime = 15;
constexpr Vec3 kTown{4300, 55, 2500};
// The tractor is placed 2.9 + 0.5 = 3.4 ahead of the trailer, which puts this point of it half a
// metre in front of the trailer's origin. Reversing closes that gap.
constexpr float kFifthWheelZ = -2.9f;
constexpr int kPieces = 8; ///< Two rows of pallets along the bed.
constexpr float kLapSeconds = 10;

// Steers by the named event, as input would, so the vehicle's own input code is part of what is
// measured.
void Send(const std::string& action, float value) { Named::SteeringEvent.Run(action, value); }

void RunFor(Engine& engine, float seconds) {
    // The cast drops a part of a tick, so a run is never longer than asked.
    for (int tick = 0; tick < int(seconds * Time::kTicksPerSecond); ++tick) engine.Tick();
}

void DriveALoadedSemiTrailer(benchmark::State& state) {
    const TempFolder dataDir;
    Engine engine({.dataDir = dataDir.path()});
    DefineLayers();
    Object::Create("Events").Add<QlEventSystem>().eventsList = &Named::AllEvents();
    // The box is 2 high and its centre lies 1 below kTown, so its top is level with kTown, the
    // height the vehicles are placed from.
    Object::Create("Ground").At(kTown + kDown).OnLayer(layers::kGround).Add<BoxCollider>(Vec3{3000, 2, 3000});
    GameController& session = Object::Create("Session").Add<GameController>();
    session.isGUILoaded = true;

    const Vec3 lift{0, fleet::kPivotHeight, 0};
    Object& trailerObject = Template{"FlatbedTrailer", fleet::BuildFlatbedTrailerVehicle}.Instantiate(Pose{kTown + lift, {}});
    Trailer& trailer = *trailerObject.Get<Trailer>();
    Object& tractorObject = Template{"SemiTractor", fleet::BuildSemiTractorVehicle}.Instantiate(
        Pose{kTown + lift + Vec3{0, 0, -kFifthWheelZ + 0.5f}, {}});
    SemiTractor& tractor = *tractorObject.Get<SemiTractor>();
    // These three lines put the tractor under control by hand, as no player gets in here.
    session.currentVehicle = tractor;
    tractor.input->SetEnabled(true);
    tractor.controller->isActive = true;
    // Lets both vehicles settle on the ground before the bed is loaded.
    RunFor(engine, 1);

    // Loaded on its stand, then coupled and closed.
    CargoContainer& bed = *trailer.cargoContainer;
    bed.Open();
    for (int i = 0; i < kPieces; ++i) {
        const int pair = i / 2; // Two abreast.
        // Places are relative to the bed's packing origin and a little above it. Piece 5 is in
        // pair 2 on the second side: x 0.65 + 1.2 = 1.85, z 0.8 + 3 = 3.8.
        const Vec3 at = bed.packingOrigin->TransformPoint({0.65f + float(i % 2) * 1.2f, 0.05f, 0.8f + float(pair) * 1.5f});
        Template{"Piece", [](Object& root) { goods::BuildPiece(root, 0); }}.Instantiate(Pose{at, {}});
    }
    RunFor(engine, 1);
    tractor.input->reverse = true;
    Send("SteerY", 0.3f);
    // Backs up gently until the connector reports the coupling, for 600 ticks at most, so a miss
    // ends in an error and not in an endless loop.
    for (int tick = 0; tick < 600 && !trailer.connector->conected; ++tick) engine.Tick();
    Send("SteerY", 0);
    if (!trailer.connector->conected) {
        state.SkipWithError("the tractor did not couple the trailer");
        return;
    }
    // Closes the bed again and gives it two seconds before the laps begin.
    Send("TrailerRampOpenCloses", 1);
    RunFor(engine, 2);
    // Has to be cleared before the laps, or the full drive below would still be in reverse.
    tractor.input->reverse = false;

    double gameSeconds = 0, wallSeconds = 0, metres = 0;
    for ([[maybe_unused]] auto _ : state) {
        // A lap is five seconds of full drive in a bend, then five with the wheel straight and the
        // drive input reversed. The next lap starts where this one ended, so position and speed
        // carry over.
        const Vec3 from = trailer.transform().position();
        const auto start = std::chrono::steady_clock::now();
        Send("SteerY", 1);
        Send("SteerX", 0.3f);
        RunFor(engine, kLapSeconds / 2);
        Send("SteerX", 0);
        Send("SteerY", -1);
        RunFor(engine, kLapSeconds / 2);
        Send("SteerY", 0);
        wallSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        gameSeconds += kLapSeconds;
        // The straight line between the lap's ends, not the curved path driven, and worked out
        // after the clock is read.
        metres += Distance(trailer.transform().position(), from);
    }
    // Four laps are 40 game seconds, so the budget of 15 allows about 2.7 seconds of wall time for
    // all of them.
    const double timesRealTime = gameSeconds / wallSeconds;
    state.counters["x real time"] = timesRealTime;
    // So that a reader sees it was a loaded trailer on the move.
    state.counters["metres a lap"] = metres / double(state.iterations());
    // Shows how many of the kPieces placed the bed really holds, since a lighter load would make
    // the drive look cheaper.
    state.counters["pieces strapped"] = double(bed.cargo().size());
    if (timesRealTime < kLeastTimesRealTime) state.SkipWithError("a semi-trailer drives slower than its budget");
}
BENCHMARK(DriveALoadedSemiTrailer)->Unit(benchmark::kMillisecond)->Iterations(4);

} // namespace
} // namespace bw
