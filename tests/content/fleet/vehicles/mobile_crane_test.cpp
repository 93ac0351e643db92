/*
 * Works a mobile crane through its modes: on the road, on its outriggers, lifting, stowing and
 * asleep beside other machines. A ChangeMode action asks for work, and the crane is ready when its
 * beams have slid out and its jacks have gone down; on the way back, a ChangeMode of -1 asks for
 * the road, which it reaches once the jacks are up and the beams in. While it works its body is
 * kinematic. The later tests put obstacles in the boom's way home and check that the carrier stays
 * put. Most steps are timed, so the holds must be long enough for the movement they start.
 */
#include "../fleet_fixture.h"
#include "content/fleet/trucks.h"
#include "content/fleet/wheeled_vehicle.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics.h"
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

    // The order matters: the beams slide out first, then the jacks go down. Stowing runs the same
    // steps backwards, jacks up and then beams in.
    void GoToWork() {
        Send("ChangeMode", 1);
        Tick();
        Hold("LegsFrontX", 1, 2.5f);
        Hold("LegsFrontY", -1, 2.5f);
    }

    // The boom may be slewed to either side of straight ahead, so its rotation is compared without
    // the sign.
    bool IsFolded() const { return crane.currentArmAngle < 0.5f && std::abs(crane.currentTowerRotation) < 0.5f; }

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
    // With the beams out but the jacks still up, it must not count as ready.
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
    // Both the lowering below and the return to the road are measured against this length.
    const float rope = crane.RopeLength();
    Hold("CraneHookMovement", -1, 2);
    EXPECT_GT(crane.RopeLength(), rope + 2);

    Send("ChangeMode", -1);
    Tick();
    // Asking for the road does not end the work by itself; that waits for both outrigger
    // movements.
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

TEST_F(MobileCraneTest, ItsBeamsStayInOnTheRoadAndAllSlideOutAlikeOnlyAtWork) {
    // Each pad hangs under its jack, on its beam.
    const auto across = [&] {
        std::vector<float> out;
        for (const Ref<BoxCollider>& pad : crane.legColliders) {
            // Two steps up, from pad to jack to beam. The distance is taken without its sign, so
            // beams on the left and right both grow when they slide out.
            const Object& beam = *pad->object().parent()->parent();
            out.push_back(std::abs(truck.transform().InverseTransformPoint(beam.transform().position()).x));
        }
        return out;
    };
    const std::vector<float> stowed = across();
    ASSERT_EQ(stowed.size(), 4u);
    // Nothing is sent during these three seconds, so any movement would be the beams' own.
    Wait(3);
    const std::vector<float> standing = across();
    for (std::size_t i = 0; i < stowed.size(); ++i)
        EXPECT_NEAR(standing[i], stowed[i], 0.01f) << "beam " << i << " moved while it stood for the road";
    GoToWork();
    ASSERT_TRUE(crane.preparedToWork);
    const std::vector<float> working = across();
    const float slid = working[0] - stowed[0];
    EXPECT_GT(slid, 0.5f);
    // The first beam sets the measure: if it slid 0.8 m, the others must have slid 0.8 m too,
    // within a centimetre.
    for (std::size_t i = 1; i < stowed.size(); ++i) EXPECT_NEAR(working[i] - stowed[i], slid, 0.01f) << "beam " << i;
    Send("ChangeMode", -1);
    Tick();
    Hold("LegsFrontY", 1, 2.5f);
    Hold("LegsFrontX", -1, 2.5f);
    ASSERT_FALSE(crane.isWorking);
    Wait(3);
    const std::vector<float> back = across();
    for (std::size_t i = 0; i < stowed.size(); ++i) EXPECT_NEAR(back[i], stowed[i], 0.01f) << "beam " << i;
}

TEST_F(MobileCraneTest, OutriggersLetGoWhileItStoodUnattendedStayWhereTheyWere) {
    Send("ChangeMode", 1);
    Tick();
    // Half a second leaves the beams partway, with room to go on if the hold outlived the pause.
    Send("LegsFrontX", 1);
    Wait(0.5f);
    crane.PauseVehicle(true);
    Send("LegsFrontX", 0); // Never arrives.
    // Set before resuming, and the assertion after it makes sure that the crane really woke.
    session.isGameLoaded = true;
    crane.ResumeVehicle();
    ASSERT_FALSE(crane.isPaused);
    // Read after the crane has resumed, so the three seconds that follow cover the time in which a
    // hold left over would show.
    const float out = crane.animationsList.front().phases.front().currentPercent;
    ASSERT_GT(out, 0);
    Wait(3);
    EXPECT_NEAR(crane.animationsList.front().phases.front().currentPercent, out, 0.01f) << "they went on by themselves";
}

TEST_F(MobileCraneTest, AParkedCraneWokenBesideAnotherMachineStaysInItsPlace) {
    // Taken before any work, as the length to which the rope must return at the end.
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
    // Both signs are awaited: the hook is attached again, and its body is frozen.
    ASSERT_TRUE(WaitUntil([&] { return crane.pullObj->isConencted && crane.hooksRigidbody->isKinematic(); }, 20));
    session.isGameLoaded = session.isAllDataLoaded = true;
    Object& pickupObject = Place(fleet::PickupVehicle(), kTown + Vec3{40, 0, 0});
    const Ref<Vehicle> pickup = pickupObject.Get<Vehicle>();
    // The player leaves it for another machine out of its reach, and it falls asleep there.
    Leave(truck);
    crane.PauseVehicle(false);
    session.currentVehicle = pickup;
    Drive(pickupObject);
    // Falling asleep is awaited for up to ten seconds, as it need not follow at once from leaving
    // the crane.
    ASSERT_TRUE(WaitUntil([&] { return crane.pausedBodies; }, 10));
    const Vec3 parked = truck.transform().position();

    // That machine comes to stand beside it, which wakes it.
    pickup->MoveToPosition(kTown + Vec3{6, fleet::kPivotHeight, 0}, Quat{});
    ASSERT_TRUE(WaitUntil([&] { return !crane.pausedBodies; }, 2));
    // Twenty seconds give a slow creep time to add up to more than the 5 cm allowed below.
    Wait(20);
    // The frozen hook rides with the carrier: a rope shorter than it hangs would pull the boom, and the crane, on.
    const float hanging =
        Distance(crane.craneHookJoint->transform().position(), crane.hooksRigidbody->transform().position());
    EXPECT_GE(crane.RopeLength(), hanging - 0.01f) << "Its rope pulls at the frozen hook";
    EXPECT_NEAR(crane.RopeLength(), resting, 0.01f) << "The rope is not back at its resting length";
    EXPECT_LT(Distance(truck.transform().position(), parked), 0.05f) << "It crept out of its place";
}

/// What stands in the boom's way home, placed once the boom is raised and slewed as the case says.
struct StowCase {
    const char* name;
    float raiseSeconds, slewSeconds;
    std::function<Bounds(const Crane&)> block; ///< None: the way is clear.
};

void PrintTo(const StowCase& way, std::ostream* out) { *out << way.name; }

class MobileCraneStowTest : public MobileCraneTest, public testing::WithParamInterface<StowCase> {};

TEST_P(MobileCraneStowTest, ItStaysOnItsStandUntilItsOutriggersComeInAndItsBoomStopsAtWhatBlocksItsWayHome) {
    GoToWork();
    ASSERT_TRUE(crane.preparedToWork);
    Hold("ArmXRotation", 1, GetParam().raiseSeconds);
    Hold("ChasisRotation", 1, GetParam().slewSeconds);
    Wait(1);
    // The pose is taken after a second's rest, when the boom has stopped, so that later checks
    // measure the carrier alone.
    const Quat standing = truck.transform().rotation();
    const Vec3 stand = truck.transform().position();
    const auto stays = [&](const char* when) {
        EXPECT_TRUE(crane._rigidbody->isKinematic()) << when;
        EXPECT_LT(Angle(truck.transform().rotation(), standing), 0.2f)
            << "Degrees that the carrier turned or tilted " << when;
        EXPECT_LT(Distance(truck.transform().position(), stand), 0.02f) << when;
    };

    // An empty function counts as false, so the clear case skips straight to the stow below.
    if (GetParam().block) {
        // Worked out now and not in the table, because the block's place depends on where the boom
        // has come to stand.
        const Bounds box = GetParam().block(crane);
        Object& block = Object::Create("Block").At(box.center);
        block.Add<BoxCollider>(box.size());
        Send("ChangeMode", -1);
        Wait(15);
        stays("while the stow is held back");
        EXPECT_FALSE(IsFolded()) << "It stops short: arm " << crane.currentArmAngle << ", slew "
                                 << crane.currentTowerRotation;
        // Looks for solid parts of the truck inside the block's own box. Stopping short is not
        // enough if some part has pushed into it.
        for (const Ref<Collider>& solid :
             Physics::OverlapBox({box.center, Quat{}}, box.extents, LayerMask::All(), Triggers::Ignore))
            EXPECT_FALSE(solid->object().IsWithin(truck)) << solid->object().name << " went into the block";
        EXPECT_TRUE(crane.isWorking);
        // The way cleared, the player stows again.
        block.Destroy();
        Tick();
    }

    // For a blocked case this is the second request, made after the block is gone; for the clear
    // one it is the first.
    Send("ChangeMode", -1);
    Tick();
    stays("once it is asked to stow");
    ASSERT_TRUE(WaitUntil([&] { return IsFolded(); }, 20))
        << "arm " << crane.currentArmAngle << ", slew " << crane.currentTowerRotation;
    stays("with its boom home");
    // Its jacks rising, it comes down with them.
    Hold("LegsFrontY", 1, 2.5f);
    EXPECT_TRUE(crane.isWorking);
    Hold("LegsFrontX", -1, 2.5f);
    EXPECT_FALSE(crane.isWorking);
    EXPECT_FALSE(crane._rigidbody->isKinematic()) << "On its wheels again";
    EXPECT_TRUE(WaitUntil([&] { return crane.pullObj->isConencted; }, 10)) << "The hook is stowed";

    // A last drive shows that the body is no longer held; more than 2 m in four seconds is enough.
    const Vec3 parked = truck.transform().position();
    Send("SteerY", 1);
    Wait(4);
    Send("SteerY", 0);
    EXPECT_GT(Distance(truck.transform().position(), parked), 2) << "It drives";
}

/// A post from the ground to 12 m, `metres` out from the slewing axis at `degrees` round from ahead to the right.
Bounds PostAt(const Crane& crane, float degrees, float metres) {
    // Sine goes to x and cosine to z, so 0 degrees is ahead along z. At 55 degrees and 6 m the
    // post stands about 4.9 m to the right and 3.4 m ahead. Its middle is 6 m up, half of its 12 m
    // height.
    const Vec3 axis = crane.towerRigidbody->transform().position();
    const float bearing = degrees * kDegToRad;
    return Bounds::FromSize({axis.x + std::sin(bearing) * metres, kTown.y + 6, axis.z + std::cos(bearing) * metres},
                            {0.6f, 12, 0.6f});
}

/// A post in front of the carrier that stands under the boom's far end, half a metre short of it.
Bounds UnderTheBoom(const Crane& crane) {
    const BoxCollider& solid = *crane.boom->object().Find("Solid")->Get<BoxCollider>();
    // The halving applies to the offset and not to the centre, which gives the middle of the lower
    // edge at the boom's far end.
    const Vec3 end = solid.transform().TransformPoint(solid.center() + Vec3{0, -solid.size().y, solid.size().z} / 2);
    const float top = end.y - 0.5f;
    // The post runs from the ground to its top: with the ground at 0 and the boom's end at 5 m,
    // the top is 4.5 m and the middle 2.25 m. Moved back by 0.3 m and 0.5 m deep, it stays wholly
    // behind the tip.
    return Bounds::FromSize({end.x, (kTown.y + top) / 2, end.z - 0.3f}, {0.5f, top - kTown.y, 0.5f});
}

// The post in the swing needs a boom slewed well round, so it gets five seconds of slewing. The
// post under the boom gets none, so lowering is the movement that meets it.
INSTANTIATE_TEST_SUITE_P(Ways, MobileCraneStowTest,
                         testing::Values(StowCase{"Clear", 3, 5, nullptr},
                                         StowCase{"PostInTheSwing", 3, 5,
                                                  [](const Crane& crane) { return PostAt(crane, 55, 6); }},
                                         StowCase{"PostUnderTheBoom", 1.5f, 0, UnderTheBoom}),
                         [](const testing::TestParamInfo<StowCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace bw
