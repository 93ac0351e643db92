#pragma once

#include "engine/render/mesh.h"
#include "engine/scene/template.h"
#include "support/engine_test.h"

namespace bw {

/// The middle of the town, four kilometres from the origin, where floats run short of precision.
inline constexpr Vec3 kTown{4300, 55, 2500};

/// A flat square of `side` by `side` vertices a metre apart, centred on the origin in the x-y plane, as a ground's mesh
/// lies before it is turned to face up.
std::shared_ptr<Mesh> SquareGrid(int side);

class BuildingGround;

/// A hidden site at `at`, with its building and a pit of `side` by `side` vertices a metre apart, turned to face up.
/// The caller adds what else the site needs, then shows it.
BuildingGround& HiddenSitePit(Vec3 at, int side);

/// Flat ground at the town's height, the game's layers and named events, and the fleet's tuning file.
class FleetTest : public EngineTest {
protected:
    FleetTest();

    /// Stands on its wheels at the town, facing +z.
    static Object& Place(const Template& vehicle, Vec3 at = kTown);
    /// As the HUD's controls reach every vehicle.
    static void Send(const std::string& action, float value);
    /// Hands the vehicle to the player, as the session does when it resumes one; `Leave` takes it away.
    static void Drive(Object& vehicle);
    static void Leave(Object& vehicle);
    static float SpeedOf(Object& vehicle);
};

} // namespace bw
