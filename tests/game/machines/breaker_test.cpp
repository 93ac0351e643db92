/*
 * Checks the breaker as an excavator tool: how it replaces the bucket, breaks an old slab, gives
 * the arm back and behaves after being restored from a save. A tool's catalogue entry lists the
 * vehicle models it fits, so each test registers the entries and gives the machine the matching
 * model before changing tools. Breaking is measured by the slab's count of crushed vertices, which
 * needs a slab that is ready and initialised.
 */
#include "content/fleet/breaker.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "excavator_fixture.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/ground/clearing/bulldozing_ground.h"
#include "game/ground/clearing/jackhammer.h"
#include "game/ground/pit/building_ground.h"
#include "game/layers.h"
#include "game/session/game_controller.h"
#include "game/session/records/placed_object_data.h"

namespace bw {
namespace {

TEST_F(ExcavatorTest, TheBreakerTakesTheBucketsPlaceOnTheArmAndFallsSilentWhenTakenOff) {
    auto& model = Resources::Add<VehicleObject>("Vehicles/CompactExcavator");
    auto& tool = Resources::Add<ToolObject>("Tools/Breaker");
    tool.connectableVehicles = {model};
    Excavator& machine = MakeExcavator(kTown);
    machine.vehicleObject = model;
    // Read while the bucket is still on the arm, as its position says nothing about the pin once
    // it has been taken off.
    const Vec3 pin = bucket->transform().position();

    // The breaker starts 4 m to the side, so finding it at the pin later shows that the tool
    // change moved it.
    Jackhammer& breaker =
        *Template("Breaker", fleet::BuildBreaker).Instantiate(Pose{kTown + Vec3{4, 1, 0}, {}}).Get<Jackhammer>();
    Tick();
    machine.ChangeTool(breaker);
    Tick();
    EXPECT_TRUE(breaker.connected);
    EXPECT_EQ(machine.currentTool, Ref<Tool>(breaker));
    EXPECT_FALSE(bucket->connected);
    EXPECT_EQ(breaker.object().parent(), Ref<Object>(machine.smallArm->object()));
    EXPECT_THAT(breaker.transform().position(), IsNear(pin, 0.05f)) << "where the bucket's pin was";
    EXPECT_FALSE(breaker.object().Get<Rigidbody>()) << "it rides on the arm's body";

    machine.DisconnectTool();
    Tick();
    EXPECT_FALSE(breaker.connected);
    EXPECT_FALSE(breaker.isHammering) << "a parked breaker is silent";
}

/// An old slab 4 m square and 30 cm thick, by default over the middle of the pit. It is read as it starts.
BulldozingGround& OldSlab(BuildingGround& pit, Vec3 at = ExcavatorTest::kTown) {
    // Nine vertices a side at half a metre run from (0 - 4) * 0.5 = -2 to (8 - 4) * 0.5 = 2, which
    // makes the 4 m.
    constexpr int kSide = 9;
    constexpr float kSpacing = 0.5f, kThickness = 0.3f;
    auto mesh = std::make_shared<Mesh>();
    for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i)
            mesh->vertices.push_back({(float(i) - 4) * kSpacing, (float(j) - 4) * kSpacing, kThickness});
    // The loops stop one short of the side, because each square also uses the next row and column.
    for (int j = 0; j + 1 < kSide; ++j)
        for (int i = 0; i + 1 < kSide; ++i) {
            // The square's first corner. For i = j = 0 the triangles are 0, 10, 9 and 0, 1, 10,
            // which share the diagonal from 0 to 10.
            const int c = j * kSide + i;
            mesh->triangles.insert(mesh->triangles.end(), {c, c + kSide + 1, c + kSide, c, c + 1, c + kSide + 1});
        }
    // The mesh lies in x and y with its thickness in z; the quarter turn about x lays it flat with
    // z pointing up.
    Object& object = Object::Create("OldSlab").At(at).Turned({-90, 0, 0}).OnLayer(layers::kBuilding);
    object.Add<MeshRenderer>(mesh);
    auto& slab = object.Add<BulldozingGround>();
    slab.usePartingSystem = true;
    slab.otherGround = pit;
    return slab;
}

TEST_F(ExcavatorTest, TheToolChangePutsTheBreakerOnTheArmWhichBreaksASlabByItsControlsAndThenTheBucketBack) {
    auto& model = Resources::Add<VehicleObject>("Vehicles/CompactExcavator");
    Resources::Add<ToolObject>("Tools/Breaker").connectableVehicles = {model};
    Resources::Add<ToolObject>("Tools/CompactExcavatorBucket").connectableVehicles = {model};
    Object::Create("Session").Add<GameController>();
    BulldozingGround& slab = OldSlab(MakePit());
    // Init comes only after the slab has reported that it is ready.
    ASSERT_TRUE(WaitUntil([&] { return slab.isReady; }, 1));
    slab.Init();
    Excavator& machine = MakeExcavator(kTown + Vec3{0, 0, -kStandOff});
    machine.vehicleObject = model;
    Jackhammer& breaker =
        *Template("Breaker", fleet::BuildBreaker).Instantiate(Pose{kTown + Vec3{8, 1, 0}, {}}).Get<Jackhammer>();
    // The bucket's pose relative to the arm, taken before any change, is what the bucket must
    // return to at the end.
    const Pose bucketOnTheArm{bucket->transform().localPosition(), bucket->transform().localRotation()};
    Tick();

    // One and the same control swaps both ways: this press brings the breaker, the later one the
    // bucket.
    machine.ReceiveInput("DisconnectTool", 1);
    Tick();
    ASSERT_EQ(machine.currentTool, Ref<Tool>(breaker)) << "the bucket's own entry lets the change find the breaker";
    EXPECT_TRUE(HoldUntil(
        "BigArm", 1, [&] { return slab.crushedVerts > 0; }, 8))
        << "lowered onto the slab";
    EXPECT_TRUE(breaker.isHammering);
    // The hold above ends with the first crushed vertices, so a further second is needed to show
    // that breaking continues.
    Hold("BigArm", 1, 1);
    EXPECT_GT(slab.crushedVerts, 1) << "it goes on breaking while held down";

    machine.ReceiveInput("DisconnectTool", 1);
    Tick();
    EXPECT_EQ(machine.currentTool, Ref<Tool>(bucket)) << "and the next change puts the bucket back";
    EXPECT_TRUE(bucket->connected);
    EXPECT_FALSE(breaker.connected);
    EXPECT_EQ(bucket->object().parent(), Ref<Object>(machine.smallArm->object()));
    EXPECT_THAT(bucket->transform().localPosition(), IsNear(bucketOnTheArm.position, 1e-3f));
    EXPECT_NEAR(Angle(bucket->transform().localRotation(), bucketOnTheArm.rotation), 0, 0.5f) << "turned as it was";
}

TEST_F(ExcavatorTest, ARestoredBreakerWhoseChiselHangsInASlabBreaksNothingUntilThePlayerMovesTheArm) {
    auto& model = Resources::Add<VehicleObject>("Vehicles/CompactExcavator");
    Resources::Add<ToolObject>("Tools/Breaker").connectableVehicles = {model};
    GameController& session = Object::Create("Session").Add<GameController>();
    BuildingGround& ground = MakePit();
    Excavator& machine = MakeExcavator(kTown + Vec3{0, 0, -kStandOff});
    machine.vehicleObject = model;
    session.vehiclesList.push_back(machine);
    Jackhammer& breaker =
        *Template("Breaker", fleet::BuildBreaker).Instantiate(Pose{kTown + Vec3{8, 1, 0}, {}}).Get<Jackhammer>();
    Tick();
    machine.ChangeTool(breaker);
    Tick(30);
    // Saved while the breaker hangs on the arm, so that loading the record has a connection to
    // restore.
    const PlacedObjectData saved = breaker.SaveData();
    // The slab lies just within the drill's reach of where the chisel hangs in the pose of the machine's making.
    const Transform& point = *breaker.drillPoint;
    // The point 0.385 from the drill point, against its up direction, is where the slab's surface
    // is to lie.
    const Vec3 reach = point.position() - point.up() * 0.385f;
    // Taken off again, so that the connection checked after loading is the work of LoadData.
    machine.DisconnectTool();

    // The slab is 0.3 thick and so is placed 0.3 below the wanted surface: with reach.y at 1.0 its
    // origin is at 0.7 and its top at 1.0.
    BulldozingGround& slab = OldSlab(ground, {reach.x, reach.y - 0.3f, reach.z});
    ASSERT_TRUE(WaitUntil([&] { return slab.isReady; }, 1));
    slab.Init();

    breaker.LoadData(saved);
    ASSERT_TRUE(breaker.connected) << "restored onto its carrier";
    // Sixty ticks without any input, during which the chisel is already within reach of the slab.
    Tick(60);
    EXPECT_EQ(slab.crushedVerts, 0) << "a restored machine does nothing by itself";
    EXPECT_FALSE(breaker.isHammering);
    // This also proves that the slab was in reach, so the zero above was not simply a miss.
    EXPECT_TRUE(HoldUntil(
        "BigArm", 1, [&] { return slab.crushedVerts > 0; }, 2))
        << "the player's first move breaks";
}

} // namespace
} // namespace bw
