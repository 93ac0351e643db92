/*
 * Feeds damaged or extreme saved poses to SoundPose and checks the repaired position and rotation,
 * then asks IsInPlayableTown about the repaired position. The order matters: the town check sees
 * finite numbers because the repair ran first. The table drives positions, and a separate test
 * covers rotations.
 */
#include "game/session/game_controller_poses.h"

#include "support/engine_test.h"

namespace bw {
namespace {

struct PoseCase {
    const char* what;
    Vec3 saved;
    SavedThing thing;
    Vec3 sound;
    bool inTown;
};

// Clamping comes before cleaning, so an infinite x ends at 6000 while a NaN, which has no nearest
// edge, becomes 0. The height limit depends on the thing: at 150 a product still counts as in town
// and a vehicle does not.
const PoseCase kPoses[] = {
    {"a vehicle in the town", {4357.4f, 55.5f, 2517.5f}, SavedThing::Vehicle, {4357.4f, 55.5f, 2517.5f}, true},
    {"the town's bounds belong to it", {3980, 0, 3530}, SavedThing::Vehicle, {3980, 0, 3530}, true},
    {"and so do its other bounds", {5640, 100, 1877}, SavedThing::Vehicle, {5640, 100, 1877}, true},
    {"far outside the town", {100, 5, 100}, SavedThing::Vehicle, {100, 5, 100}, false},
    {"a vehicle above its band", {4000, 150, 2000}, SavedThing::Vehicle, {4000, 150, 2000}, false},
    {"a product may lie that high", {4000, 150, 2000}, SavedThing::Product, {4000, 150, 2000}, true},
    {"a product above its band", {4000, 200.5f, 2000}, SavedThing::Product, {4000, 200.5f, 2000}, false},
    {"an infinity ends at the world's edge", {kInfinity, 55, 2000}, SavedThing::Vehicle, {6000, 55, 2000}, false},
    {"a minus infinity at its other edge", {4000, -kInfinity, 2000}, SavedThing::Vehicle, {4000, 0, 2000}, true},
    {"a lost x becomes 0", {NAN, 55, 2000}, SavedThing::Vehicle, {0, 55, 2000}, false},
    {"a lost height becomes 0, which lies in the band", {4000, NAN, 2000}, SavedThing::Vehicle, {4000, 0, 2000}, true},
    {"below the world", {4000, -250, 2000}, SavedThing::Product, {4000, 0, 2000}, true},
};

TEST(SavedPoseTest, PositionsAreClampedThenCleanedThenJudgedByTheTown) {
    for (const PoseCase& c : kPoses) {
        const Pose sound = SoundPose(c.saved, Quat{});
        EXPECT_EQ(sound.position, c.sound) << c.what;
        EXPECT_EQ(IsInPlayableTown(sound.position, c.thing), c.inTown) << c.what;
    }
}

TEST(SavedPoseTest, RotationsLoseTheirNonFiniteComponents) {
    const Quat yaw = Quat::Yaw(90);
    // Losing y leaves a quaternion shorter than 1, so the rest has to be scaled back to unit
    // length; for a 90 degree yaw, w alone would give a dot product of about 0.5.
    const Quat partly = SoundPose({}, {yaw.x, NAN, yaw.z, yaw.w}).rotation;
    EXPECT_TRUE(IsFinite(partly));
    EXPECT_NEAR(Dot(partly, partly), 1, 1e-6f);

    // With nothing left, no turn at all rather than a rotation that would collapse the vehicle.
    const Quat lost = SoundPose({}, {NAN, NAN, kInfinity, NAN}).rotation;
    EXPECT_EQ(Dot(lost, Quat{}), 1);
}

} // namespace
} // namespace bw
