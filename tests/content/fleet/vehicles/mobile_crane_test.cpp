#include "../fleet_fixture.h"
#include "content/fleet/trucks.h"
#include "content/fleet/wheeled_vehicle.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "game/machines/crane/crane.h"
#include "game/machines/crane/pull_object.h"
#include "game/session/game_controller.h"

namespace bw {
namespace {

class MobileCraneTest : public FleetTest {
protected:
    MobileCraneTest() {
        session.currentVehicle = crane;
        Drive(truck);
        Wait(2);
    }

    /// Holds an action for so long, and lets it go.
    void Hold(const std::string& action, float value, float seconds) {
        Send(action, value);
        Wait(seconds);
        Send(action, 0);
        Tick();
    }

    GameController& session = Object::Create("Session").Add<GameController>();
    Object& truck = Place(fleet::MobileCraneVehicle());
    Crane& crane = *truck.Get<Crane>();
};

TEST_F(MobileCraneTest, ItLiftsOnlyOnItsOutriggersAndGoesBackToTheRoadWhenTheyAreIn) {
    ASSERT_TRUE(crane.pullObj);
    EXPECT_TRUE(crane.pullObj->isConencted) << "It sets off with its hook stowed";
    EXPECT_FALSE(crane.isWorking);

    Send("ChangeMode", 1);
    Tick();
    EXPECT_TRUE(crane.isWorking);
    EXPECT_FALSE(crane.preparedToWork) << "Not before its legs are out";
    Hold("LegsFrontX", 1, 2.5f);
    EXPECT_FALSE(crane.preparedToWork);
    Hold("LegsFrontY", -1, 2.5f);
    ASSERT_TRUE(crane.preparedToWork);
    EXPECT_TRUE(crane._rigidbody->isKinematic()) << "It stands fast at work";

    const float boom = crane.currentArmAngle;
    Hold("ArmXRotation", 1, 3);
    EXPECT_GT(crane.currentArmAngle, boom + 10);
    const float slew = crane.currentTowerRotation;
    Hold("ChasisRotation", 1, 2);
    EXPECT_GT(crane.currentTowerRotation, slew + 10);
    const float rope = crane.RopeLength();
    Hold("CraneHookMovement", -1, 2);
    EXPECT_GT(crane.RopeLength(), rope + 2);

    Send("ChangeMode", -1);
    Tick();
    EXPECT_TRUE(crane.isWorking) << "Until its legs are in";
    Hold("LegsFrontY", 1, 2.5f);
    Hold("LegsFrontX", -1, 2.5f);
    EXPECT_FALSE(crane.isWorking);
    EXPECT_FALSE(crane._rigidbody->isKinematic());
    Wait(15); // The joints go home, and the hook is wound in.
    EXPECT_NEAR(crane.currentArmAngle, 0, 0.5f);
    EXPECT_NEAR(crane.RopeLength(), rope, 0.05f);
    EXPECT_FALSE(crane.isWorking);
    EXPECT_TRUE(crane.pullObj->isConencted);
}

TEST_F(MobileCraneTest, OutriggersLetGoWhileItStoodUnattendedStayWhereTheyWere) {
    Send("ChangeMode", 1);
    Tick();
    Send("LegsFrontX", 1);
    Wait(0.5f);
    crane.PauseVehicle(true);
    Send("LegsFrontX", 0); // Never arrives.
    session.isGameLoaded = true;
    crane.ResumeVehicle();
    ASSERT_FALSE(crane.isPaused);
    const float out = crane.animationsList.front().phases.front().currentPercent;
    ASSERT_GT(out, 0);
    Wait(3);
    EXPECT_NEAR(crane.animationsList.front().phases.front().currentPercent, out, 0.01f) << "they went on by themselves";
}

TEST_F(MobileCraneTest, AParkedCraneWokenBesideAnotherMachineStaysInItsPlace) {
    const float resting = crane.RopeLength();
    // A turn of work, and back to the road, which winds the hook home and freezes it there.
    Send("ChangeMode", 1);
    Tick();
    Hold("LegsFrontX", 1, 2.5f);
    Hold("LegsFrontY", -1, 2.5f);
    Hold("ArmXRotation", 1, 3);
    Hold("ChasisRotation", 1, 2);
    Hold("CraneHookMovement", -1, 2);
    Send("ChangeMode", -1);
    Tick();
    Hold("LegsFrontY", 1, 2.5f);
    Hold("LegsFrontX", -1, 2.5f);
    ASSERT_FALSE(crane.isWorking);
    ASSERT_TRUE(WaitUntil([&] { return crane.pullObj->isConencted && crane.hooksRigidbody->isKinematic(); }, 20));
    session.isGameLoaded = session.isAllDataLoaded = true;
    Object& pickupObject = Place(fleet::PickupVehicle(), kTown + Vec3{40, 0, 0});
    const Ref<Vehicle> pickup = pickupObject.Get<Vehicle>();
    // The player leaves it for another machine out of its reach, and it falls asleep there.
    Leave(truck);
    crane.PauseVehicle(false);
    session.currentVehicle = pickup;
    Drive(pickupObject);
    ASSERT_TRUE(WaitUntil([&] { return crane.pausedBodies; }, 10));
    const Vec3 parked = truck.transform().position();

    // That machine comes to stand beside it, which wakes it.
    pickup->MoveToPosition(kTown + Vec3{6, fleet::kPivotHeight, 0}, Quat{});
    ASSERT_TRUE(WaitUntil([&] { return !crane.pausedBodies; }, 2));
    Wait(20);
    // The frozen hook rides with the carrier: a rope shorter than it hangs would pull the boom, and the crane, on.
    const float hanging =
        Distance(crane.craneHookJoint->transform().position(), crane.hooksRigidbody->transform().position());
    EXPECT_GE(crane.RopeLength(), hanging - 0.01f) << "Its rope pulls at the frozen hook";
    EXPECT_NEAR(crane.RopeLength(), resting, 0.01f) << "The rope is not back at its resting length";
    EXPECT_LT(Distance(truck.transform().position(), parked), 0.05f) << "It crept out of its place";
}

} // namespace
} // namespace bw
