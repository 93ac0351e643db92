/*
 * Builds the finished truck models from their templates, without any vehicle behaviour, and checks
 * what the rest of the game relies on. The first test takes a table of models: PartsOf joins the
 * wheels' names with the model's own parts, and the loop counts triangles, looks the names up
 * beneath the root and counts the levels of detail. The second test poses the crane and compares
 * the world positions of its boom's head and hook with the length of its rope.
 */
#include "content/models/boxtruck/box_truck.h"
#include "content/models/crane/mobile_crane.h"
#include "content/models/dumptruck/articulated_dumper.h"
#include "content/models/dumptruck/dump_truck.h"
#include "content/models/flatbed/flatbed_truck.h"
#include "content/models/forklift/forklift.h"
#include "content/models/machine/truck_wheels.h"
#include "content/models/semitractor/semi_tractor.h"
#include "content/models/trailers/trailers.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"
#include "../models/model_budget.h"

namespace bw {
namespace {

class FleetModelsTest : public EngineTest {};

/// The truck's wheels, and then the other parts.
std::vector<std::string> PartsOf(int axles, std::initializer_list<std::string_view> others) {
    // A left and a right wheel for each axle: 2 axles give four names, 3 give six, and 0 gives
    // none, for the forklift, which lists wheel names of its own.
    std::vector<std::string> names;
    for (int axle = 0; axle < axles; ++axle)
        for (const bool left : {true, false}) names.push_back(models::TruckWheelName(axle, left));
    for (const std::string_view other : others) names.emplace_back(other);
    return names;
}

TEST_F(FleetModelsTest, FinishedTrucksKeepToTheTriangleBudgetAndNameTheirMovingParts) {
    using namespace models;
    const struct Case {
        Template model;
        std::vector<std::string> parts;
    } cases[]{
        {flatbed::FlatbedTruck(), PartsOf(2, {flatbed::kLeftPanel, flatbed::kRightPanel, flatbed::kBackPanel})},
        {crane::MobileCrane(),
         PartsOf(2, {crane::kUpper, crane::kBoom, crane::kTelescope, crane::kBoomHead, crane::kRope, crane::kHook,
                     crane::kOutriggers[0], crane::kOutriggers[1], crane::kOutriggers[2], crane::kOutriggers[3]})},
        {boxtruck::BoxTruck(), PartsOf(2, {boxtruck::kLeftDoor, boxtruck::kRightDoor, boxtruck::kBackDoor})},
        {dumptruck::DumpTruck(), PartsOf(3, {dumptruck::kTipper, dumptruck::kTailgate, "TipperRamBarrel", "TipperRamRod"})},
        {dumptruck::ArticulatedDumper(), PartsOf(3, {dumptruck::kFrontHalf, dumptruck::kRearHalf, dumptruck::kDumperTub})},
        {semitractor::SemiTractor(), PartsOf(2, {semitractor::kFifthWheel})},
        {trailers::FlatbedTrailer(), PartsOf(3, {trailers::kLegs})},
        {trailers::LowbedTrailer(), PartsOf(2, {trailers::kLegs, trailers::kRamps})},
        {forklift::Forklift(), PartsOf(0, {forklift::kMast, forklift::kCarriage, forklift::kWheels[0], forklift::kWheels[3]})},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.model.name());
        // Left at the default pose, since the counts and the names do not depend on where the
        // model stands.
        Object& model = test.model.Instantiate();
        const int triangles = TrianglesOf(model);
        EXPECT_GE(triangles, kFewestTriangles);
        EXPECT_LE(triangles, kMostTriangles);
        // A missing part does not end the loop, so one run reports them all by name.
        for (const std::string& part : test.parts) EXPECT_TRUE(model.FindDescendant(part)) << part;
        // Asserted, as the next line reaches through it; a model without the group ends the test
        // before the later cases.
        ASSERT_TRUE(model.Get<LodGroup>());
        EXPECT_EQ(model.Get<LodGroup>()->levels().size(), 2u) << "A coarse level for the distance";
    }
    Object& crane = crane::MobileCrane().Instantiate();
    for (const std::string_view beam : crane::kOutriggers)
        EXPECT_TRUE(crane.FindDescendant(beam)->FindDescendant(crane::kJack)) << "Each outrigger has its jack";
}

TEST_F(FleetModelsTest, TheCranesHookHangsAtTheEndOfItsRopeBelowTheBoomsHead) {
    using namespace models::crane;
    // Turned, and far from the origin as in play. Near 4346 neighbouring floats lie about 0.0005
    // apart, so the tolerance of 1e-3 below leaves about two steps for rounding.
    Object& crane = MobileCrane().Instantiate(Pose{{4346, 55, 2506}, Quat::Yaw(40)});
    const Transform& head = crane.FindDescendant(kBoomHead)->transform();
    const Transform& hook = crane.FindDescendant(kHook)->transform();
    const Transform& rope = crane.FindDescendant(kRope)->transform();
    // Plumb below the head, and as far down as the rope is long; the hook ends in front of the carrier.
    EXPECT_THAT(hook.position(), IsNear(head.position() - Vec3{0, kStowedRope, 0}, 1e-3f));
    // The rope is stretched by its scale along y, which is local and so can be held to a finer
    // tolerance than the world positions.
    EXPECT_NEAR(rope.localScale().y, kStowedRope, 1e-6f);
    // Measured along the crane's own forward, because at a yaw of 40 degrees no world axis gives
    // the distance ahead.
    EXPECT_GT(Dot(hook.position() - crane.transform().position(), crane.transform().forward()), Shape().front);
}

} // namespace
} // namespace bw
