/*
 * Instantiates the machine models and checks them as objects in a scene. The first test measures
 * the finest level of detail through TrianglesOf and looks up the moving parts by name; the second
 * turns the excavator's arms and checks that the two halves of each ram still line up.
 */
#include "content/models/excavator/compact_excavator.h"
#include "content/models/pickup/pickup.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"
#include "model_budget.h"

namespace bw {
namespace {

class MachineModelsTest : public EngineTest {};

TEST_F(MachineModelsTest, FinishedMachinesKeepToTheTriangleBudgetAndNameTheirMovingParts) {
    struct Case {
        Template machine;
        std::vector<std::string_view> parts;
    } cases[]{
        {models::excavator::CompactExcavator(),
         {models::excavator::kUpper, models::excavator::kBoom, models::excavator::kArm, models::excavator::kBucket,
          models::excavator::kBlade, models::excavator::kLeftTrack, models::excavator::kRightTrack}},
        {models::pickup::Pickup(),
         {models::pickup::kBody, models::pickup::kWheels[0], models::pickup::kWheels[1], models::pickup::kWheels[2],
          models::pickup::kWheels[3]}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.machine.name());
        Object& machine = test.machine.Instantiate();
        const int triangles = TrianglesOf(machine);
        EXPECT_GE(triangles, kFewestTriangles);
        EXPECT_LE(triangles, kMostTriangles);
        // The parts are looked up by name, so a renamed or missing node shows here.
        for (const std::string_view part : test.parts) EXPECT_TRUE(machine.FindDescendant(part)) << part;
        ASSERT_TRUE(machine.Get<LodGroup>());
        EXPECT_EQ(machine.Get<LodGroup>()->levels().size(), 2u) << "A coarse level for the distance";
    }
}

TEST_F(MachineModelsTest, TheExcavatorsRamsFollowTheArmsThatTheyJoin) {
    using namespace models::excavator;
    // Stands far from the origin and turned, so that a ram reckoned in the wrong space would miss
    // its mark. Floats around 4346 lie about 0.0005 apart, which leaves the tolerance of 0.001
    // below some two steps of rounding.
    Object& excavator = CompactExcavator().Instantiate(Pose{{4346, 55, 2506}, Quat::Yaw(30)});
    const struct {
        std::string_view part, ram;
        float angle;
    } moves[]{{kBoom, "BoomRam", -40}, {kArm, "ArmRam", 50}, {kBucket, "BucketRam", -60}, {kBlade, "BladeRam", -15}};
    for (const auto& move : moves) {
        SCOPED_TRACE(move.part);
        Transform& barrel = excavator.FindDescendant(std::string(move.ram) + "Barrel")->transform();
        Transform& rod = excavator.FindDescendant(std::string(move.ram) + "Rod")->transform();
        // Measured anew for each move, because the excavator keeps the angles of the moves before.
        const float before = Distance(barrel.position(), rod.position());
        excavator.FindDescendant(move.part)->transform().SetLocalEuler({move.angle, 0, 0});
        // The upper part reaches 70 degrees in the first pass and stays there, so the later passes
        // are changed by their own arm alone.
        excavator.FindDescendant(kUpper)->transform().SetLocalEuler({0, 70, 0});
        // The rams are brought into line during a tick, so their halves are read after it.
        Tick();
        // Each half points at the other's eye, and the ram has changed its length.
        EXPECT_THAT(barrel.position() + barrel.forward() * Distance(barrel.position(), rod.position()),
                    IsNear(rod.position(), 1e-3f));
        EXPECT_THAT(rod.position() + rod.forward() * Distance(barrel.position(), rod.position()),
                    IsNear(barrel.position(), 1e-3f));
        EXPECT_GT(std::abs(Distance(barrel.position(), rod.position()) - before), 0.02f);
    }
}

} // namespace
} // namespace bw
