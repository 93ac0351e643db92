/*
 * Works the concrete pump through its HUD actions and compares its pose before, during and after.
 * The first test notes the stowed pose, switches to work mode, moves the booms and the tower, and
 * then expects all of it to fold before the pump stops working. The second saves a pump with its
 * boom out and loads that record, an empty one and a damaged one into fresh pumps. A record has to
 * be loaded after the pump is placed and before it is driven or ticked.
 */
#include "../fleet_fixture.h"
#include "content/fleet/concrete_machines.h"
#include "game/machines/concrete/cement_pomp.h"
#include "game/session/game_controller.h"

namespace bw {
namespace {

TEST_F(FleetTest, ThePumpRaisesItsBoomInWorkModeUnfoldsItByItsControlsAndFoldsItAllBeforeItDrives) {
    GameController& session = Object::Create("Session").Add<GameController>();
    Object& truck = Place({"ConcretePump", fleet::BuildConcretePumpVehicle});
    CementPomp& pump = *truck.Get<CementPomp>();
    session.currentVehicle = pump;
    Drive(truck);
    Wait(1);
    const float restRoll = pump.boom1->localEuler().z;
    Transform& beam = truck.FindDescendant("OutriggerFL")->transform();
    Transform& jack = beam.object().Find("Jack")->transform();
    // Kept in the truck's space, since the truck itself rises when the jacks are set.
    const Vec3 beamStowed = truck.transform().InverseTransformPoint(beam.position());
    // A world height, unlike the beam's: the jack has to come down towards the ground even as the
    // truck goes up.
    const float jackStowed = jack.position().y;
    const Transform& grate = truck.FindDescendant("Grate")->transform();
    // A point one unit out along the grate, because its origin need not move when it turns on its
    // hinge.
    const auto grateEnd = [&] { return grate.TransformPoint({0, 0, -1}).y; };
    const float grateShut = grateEnd();
    const float onWheels = truck.transform().position().y;

    Send("ChangeMode", 1);
    Wait(4);
    EXPECT_TRUE(pump.isWorking);
    EXPECT_GT(truck.transform().position().y, onWheels + 0.1f) << "the set jacks carry the truck, not its wheels";
    EXPECT_NEAR(pump.boom1->localEuler().z, 180, 0.5f) << "boom 1 stands up";
    EXPECT_TRUE(pump.canUse2AxisOnFirstJoy);
    // The truck's left is its negative x, so going out by more than a metre lowers the value.
    EXPECT_LT(truck.transform().InverseTransformPoint(beam.position()).x, beamStowed.x - 1)
        << "the front left outrigger is out to the left";
    EXPECT_LT(jack.position().y, jackStowed - 0.25f) << "and its jack down on the ground";
    EXPECT_GT(grateEnd(), grateShut + 0.6f) << "the hopper's grate swings up";

    Send("Boom2Move", 1);
    Wait(6);
    Send("Boom2Move", 0);
    Send("TowerRotation", 1);
    Wait(1);
    Send("TowerRotation", 0);
    EXPECT_GT(pump.tempBoom2Rot, 0.5f);
    EXPECT_NE(pump.currentTowerRotation, 0);
    Wait(0.5f);
    // The hinge's angle may read 350 where the pump's own value is -10; DeltaAngle from 0 turns
    // 350 into -10, so the two can be compared.
    EXPECT_NEAR(DeltaAngle(0, pump.tower->localEuler().y), pump.currentTowerRotation, 2)
        << "the tower turns on its hinge";
    Send("Boom5Move", 1);
    // Waits for the pose and not for a fixed time, and gives up after 15 seconds.
    EXPECT_TRUE(WaitUntil([&] { return pump.tempBoom5Rot > 0.8f; }, 15));
    Send("Boom5Move", 0);
    Wait(3);
    // Boom 5 well out, the end hose hangs straight down from its tip.
    const Vec3 top = pump.boom6->position(), tip = truck.FindDescendant("PourMount")->transform().position();
    // The distance over the ground only: a hose that hangs plumb has its tip below its top,
    // however long it is.
    EXPECT_LT(Length(Vec2{tip.x - top.x, tip.z - top.z}), 0.3f) << "the hose hangs freely";
    EXPECT_LT(tip.y, top.y - 2);

    Send("ChangeMode", -1);
    // Work mode ends when the booms and the tower are folded, so their values are checked at once
    // and must be exactly 0.
    EXPECT_TRUE(WaitUntil([&] { return !pump.isWorking; }, 20));
    EXPECT_EQ(pump.tempBoom2Rot, 0);
    EXPECT_EQ(pump.tempBoom5Rot, 0);
    EXPECT_EQ(pump.currentTowerRotation, 0);
    // The first boom, the outriggers and the grate get this further time to come to rest.
    Wait(4);
    EXPECT_NEAR(pump.boom1->localEuler().z, restRoll, 0.5f) << "boom 1 lies down again";
    EXPECT_THAT(truck.transform().InverseTransformPoint(beam.position()), IsNear(beamStowed, 0.01f))
        << "the outriggers are stowed for the road";
    EXPECT_NEAR(truck.transform().position().y, onWheels, 0.05f) << "back on its wheels";
    EXPECT_NEAR(grateEnd(), grateShut, 0.05f) << "and the grate shut";
}

TEST_F(FleetTest, APumpSavedAtWorkComesBackUnfoldedAsItWasLeftAndAnOlderOrDamagedRecordComesBackFolded) {
    GameController& session = Object::Create("Session").Add<GameController>();
    // Leaves the driving to the caller, so that a record can be loaded in between.
    const auto make = [&]() -> CementPomp& {
        CementPomp& pump = *Place({"ConcretePump", fleet::BuildConcretePumpVehicle}).Get<CementPomp>();
        session.currentVehicle = pump;
        return pump;
    };
    CementPomp* pump = &make();
    Drive(pump->object());
    Wait(1);
    Send("ChangeMode", 1);
    Wait(4);
    Send("Boom2Move", 1);
    // The tower turns for the first second while boom 2 moves on for six in all.
    Send("TowerRotation", 1);
    Wait(1);
    Send("TowerRotation", 0);
    Wait(5);
    Send("Boom2Move", 0);
    Send("Boom5Move", 1);
    Wait(4);
    Send("Boom5Move", 0);
    const Vehicle::Variables saved = pump->SaveVariables();
    // Copied out, because this pump is destroyed before the first record is tried.
    const float tower = pump->currentTowerRotation, boom2 = pump->tempBoom2Rot, boom5 = pump->tempBoom5Rot;
    // With boom 5 near 0 a restored pose could not be told from a folded one.
    ASSERT_GT(boom5, 0.2f);
    const Vec3 hoseTop = pump->object().transform().InverseTransformPoint(pump->boom6->position());

    Vehicle::Variables damaged = saved;
    // The keys stay and the values become text that is no number.
    for (auto& [key, value] : damaged) value = "x";
    const struct {
        const char* what;
        const Vehicle::Variables& record;
        bool unfolded;
    } cases[]{{"saved", saved, true}, {"older, without the pose", {}, false}, {"damaged", damaged, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        // Gone at once and not at a later tick, as the next pump is placed on the same spot
        // straight away.
        pump->object().DestroyNow();
        pump = &make();
        pump->LoadVariables(test.record); // As the session hands a restored vehicle its record: before its first tick.
        Drive(pump->object());
        Wait(4); // The outriggers and the first boom go out again.
        EXPECT_EQ(pump->isWorking, test.unfolded);
        // Equal to within float rounding, so the pose has to come back from the record itself and
        // not merely close to it.
        EXPECT_FLOAT_EQ(pump->currentTowerRotation, test.unfolded ? tower : 0);
        EXPECT_FLOAT_EQ(pump->tempBoom2Rot, test.unfolded ? boom2 : 0);
        EXPECT_FLOAT_EQ(pump->tempBoom5Rot, test.unfolded ? boom5 : 0);
        if (test.unfolded) {
            EXPECT_THAT(pump->object().transform().InverseTransformPoint(pump->boom6->position()), IsNear(hoseTop, 0.1f))
                << "the boom stands where it was left";
        }
    }
    Send("ChangeMode", -1);
    EXPECT_TRUE(WaitUntil([&] { return !pump->isWorking; }, 20)) << "and folds from there";
    EXPECT_EQ(pump->tempBoom2Rot, 0);
}

} // namespace
} // namespace bw
