// The compact excavator digs its small pit with a ramp down into it behind the near edge, as an operator does who
// means to work from the floor, drives down into the pit by the keys and backs up out of it again.

#include "content/fleet/wheeled_vehicle.h"
#include "driver/operator/driving.h"
#include "driver/operator/excavator_hands.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/construction/building/building.h"
#include "game/construction/sites/plot.h"
#include "game/ground/pit/building_ground.h"
#include "game/layers.h"
#include "game/machines/excavator/excavator.h"
#include "game/machines/excavator/excavator_scoop.h"
#include "play/play_test.h"

#include <fmt/format.h>

namespace bw::driver {
namespace {

// Metres along the site's z from the hole's middle, towards the gate, and below the surface.
constexpr float kFloor = 1;                      ///< The hole's depth.
constexpr float kFloorStart = 0.4f;              ///< The far end of the floor that the lane digs: the hole's middle.
constexpr float kFloorEnd = 1.0f, kTop = 4.75f;  ///< The ramp runs from the floor up to the surface between these.
constexpr float kHoleEdge = 1.5f;                ///< Where the ramp leaves the hole.
constexpr float kHalfWidth = 1.1f;               ///< Of the dug lane, either side of the middle: wider than the tracks.
constexpr float kTolerance = 0.2f;
constexpr float kCutBelowTeeth = 0.2f;

/// How deep the lane is dug at `z`: the floor of the hole, then a slope of 14 degrees up to the surface.
float Depth(float z) { return kFloor * Clamp01((kTop - z) / (kTop - kFloorEnd)); }

class PitDrivePlayTest : public PlayTest {
protected:
    void SetUp() override { Do("company Diggers\nbegin Lot1 DigOnly"); }

    static Plot& Lot() { return dynamic_cast<Plot&>(TrackedSite()); }
    static BuildingGround& Pit() { return *Lot().building->ground; }
    static Vec3 OnSite(float z) { return Lot().transform().TransformPoint({0, 0, z}); }
    /// Metres by which a vertex of the lane still stands above its depth, summed over those within a bucket's width.
    static float SoilLeftNear(Vec3 place) {
        const BuildingGround& pit = Pit();
        float left = 0;
        for (int vertex = 0; vertex < pit.vertexCount(); ++vertex) {
            const Vec3 world = pit.WorldVertex(vertex), local = Lot().transform().InverseTransformPoint(world);
            if (std::abs(local.x) > kHalfWidth || local.z < kFloorStart) continue;
            if (FlatDistance(world, place) > 0.6f) continue;
            left += std::max(0.0f, world.y - pit.transform().position().y + Depth(local.z));
        }
        return left;
    }

    /// From where the machine stands, digs the lane wherever it lies within the arm's reach, bite by bite, until no
    /// place there is more than a sliver above its depth. Each load goes on a heap to the right and behind.
    void DigLaneWithinReach(const Excavator& machine, ExcavatorHands& arm) {
        constexpr float kNearest = 1.7f, kFarthest = 3.4f; // Metres from the slewing ring at which the teeth bite.
        std::vector<Vec3> spent;
        float heap = 110, pullIn = 0;
        for (int load = 0; load < 20; ++load) {
            const Vec3 ring = machine.body->position(), ahead = machine.transform().forward();
            std::optional<Vec3> best;
            float most = 0;
            for (float x = -0.6f; x <= 0.6f; x += 0.6f)
                for (float z = kFloorStart; z <= kTop; z += 0.25f) {
                    // The ramp beyond the hole is dug to its line, for the tracks to climb; the hole only roughly, or
                    // the dig would be done and the hole take its final shape before the machine is down in it.
                    const float sliver = z > kHoleEdge ? 0.1f : 0.3f;
                    const Vec3 place = Lot().transform().TransformPoint({x, 0, z});
                    const float reach = FlatDistance(place, ring);
                    const auto near = [&](Vec3 other) { return Distance(other, place) < 0.6f; };
                    if (reach < kNearest || reach > kFarthest || std::ranges::any_of(spent, near)) continue;
                    if (const float left = SoilLeftNear(place); left > std::max(most, sliver)) most = left, best = place;
                }
            if (!best) return;
            const Vec3 at = *best - ring, right{ahead.z, 0, -ahead.x};
            const float reach = std::hypot(at.x, at.z);
            const float aside = Dot(machine.scoop->endOfScoop->position() - ring, machine.body->right());
            arm.SwingTo(Atan2Deg(Dot(at, right), Dot(at, ahead)) - std::asin(aside / reach) * kRadToDeg);
            arm.HoverAt(0.5f);
            arm.ReachTo(reach + pullIn);
            const float reachedOut = arm.Reach(), before = SoilLeftNear(*best);
            // The bucket cuts a little below its teeth.
            arm.DigOneLoad(std::max(0.0f, Depth(Lot().transform().InverseTransformPoint(*best).z) - kCutBelowTeeth));
            pullIn = std::max(0.0f, reachedOut - arm.bitAt);
            if (SoilLeftNear(*best) > before - 0.1f) spent.push_back(*best);
            arm.DumpOneLoad(heap);
            heap = heap >= 150 ? 110 : heap + 20;
        }
    }

    /// From beside the lane, low, so that the ramp's slope and the machine on it show.
    void SideShot(std::string_view name) {
        const Transform& site = Lot().transform();
        const Vec3 eye = site.TransformPoint({7, 2.5f, 2}), look = site.TransformPoint({0, -0.5f, 2}) - eye;
        game.heldView = Pose{eye, Quat::Euler(Atan2Deg(-look.y, std::hypot(look.x, look.z)), Atan2Deg(look.x, look.z), 0)};
        Shot(name);
        game.heldView.reset();
    }

    /// How near to the ground under it, or how far into it, the machine's bodies come.
    struct Watch {
        float deepestInGround = kInfinity; ///< Metres of a body's centre of mass over the ground right under it.
        float lowest = kInfinity;          ///< Of the tracks' bottom, against the surface.
        std::string where;
    };

    static void Look(const Excavator& machine, Watch& watch) {
        for (const Ref<Rigidbody> body : machine.GetAllInChildren<Rigidbody>()) {
            const Vec3 centre = body->worldCenterOfMass();
            const std::optional<RaycastHit> ground = Physics::Raycast(
                centre + kUp * 30, kDown, 60, LayerMask{layers::kGround, layers::kBuilding}, Triggers::Ignore);
            if (!ground || centre.y - ground->point.y >= watch.deepestInGround) continue;
            watch.deepestInGround = centre.y - ground->point.y;
            watch.where = fmt::format("{} at ({:.1f}, {:.1f}, {:.1f})", body->object().name, centre.x, centre.y, centre.z);
        }
        watch.lowest = std::min(watch.lowest, TracksHeight(machine));
    }

    static float TracksHeight(const Excavator& machine) {
        return machine.chasisParentRigidbody->transform().position().y - Pit().transform().position().y -
               fleet::kPivotHeight;
    }

    /// Of the machine's middle, along the site from the hole's middle.
    static float Along(const Excavator& machine) {
        return Lot().transform().InverseTransformPoint(machine.transform().position()).z;
    }

    /// Holds the tracks' lever forwards or back until the machine's middle has come to `z` on the site, or it has
    /// come no further for a few seconds. True when it came there.
    static bool DriveTo(Operator& op, Excavator& machine, float z, bool reverse, Watch& watch,
                        const std::function<bool()>& enough = [] { return false; }) {
        constexpr float kStall = 3; // Seconds.
        const auto along = [&] { return Along(machine); };
        const char* lever = reverse ? "S" : "W";
        // Which way the steering keys turn this machine, as the drive onto the site found out.
        const float* learnt = op.steering.Find(machine.object().Path());
        const float sense = learnt ? *learnt : 1;
        op.hands.Key(lever, true);
        float furthest = along(), since = 0;
        const bool arrived = op.WaitUntil(
            [&] {
                const float gain = reverse ? along() - furthest : furthest - along();
                if (gain > 0.05f) furthest = along(), since = 0;
                else if ((since += Time::Delta()) > kStall) return true;
                Look(machine, watch);
                // Kept on the lane's middle, facing the hole: going forwards towards a point a little ahead on it.
                const float off = BearingTo(machine, OnSite(reverse ? -30 : along() - 2));
                op.hands.Keys("A", "D", sense * off, 1.5f);
                return enough() || (reverse ? along() >= z : along() <= z);
            },
            90) && (enough() || (reverse ? along() >= z : along() <= z));
        op.hands.Keys("A", "D", 0);
        op.hands.Key(lever, false);
        op.WaitUntil([&] { return (Look(machine, watch), std::abs(machine.GetSpeed()) < 0.05f); }, 10);
        return arrived;
    }
};

TEST_F(PitDrivePlayTest, TheExcavatorDigsARampIntoItsPitDrivesDownOntoTheFloorAndBacksOutUpright) {
    Operator op(game, 2400);
    auto& machine = dynamic_cast<Excavator&>(Operator::VehicleOfCategory("Excavator"));
    op.SwitchTo(machine);
    ExcavatorHands arm(op, machine, Pit().transform().position().y);
    // The hole from its near edge, then the ramp, backing off down the lane as it is dug.
    DriveOntoSite(op, machine, Lot(), {0, 0, 2.9f});
    TurnToFace(op, machine, Lot().transform().position(), 1);
    for (const float stand : {2.9f, 3.6f, 4.4f, 5.2f, 5.9f}) {
        Watch backing;
        ASSERT_TRUE(DriveTo(op, machine, stand, true, backing)) << "back from the hole";
        arm.Work(true);
        DigLaneWithinReach(machine, arm);
        // Carried high out to the side, clear of the ground ahead as the machine tips down into the pit.
        arm.Stow();
        arm.SwingTo(90);
        arm.LiftTo(3);
        arm.Work(false);
    }
    for (const float z : {0.0f, 1.0f, 2.0f, 3.0f, 4.0f})
        EXPECT_LT(SoilLeftNear(OnSite(z)), 1.0f) << "the lane is dug at " << z << " m";
    Shot("pit-drive-ramp");

    SideShot("pit-drive-lane");
    Watch watch;
    // Down the ramp until its tracks stand well down in the pit, with their front on the floor of the hole.
    DriveTo(op, machine, kFloorStart + machine.collisionCheckBounds.extents.z, false, watch,
            [&] { return TracksHeight(machine) < -0.7f * kFloor; });
    SideShot("pit-drive-down");
    Shot("pit-drive-floor");
    EXPECT_LT(Along(machine), kFloorEnd + 1) << "it came down to the hole";
    EXPECT_LT(TracksHeight(machine), -0.6f * kFloor) << "down in the pit";
    ASSERT_TRUE(DriveTo(op, machine, 6.5f, true, watch)) << "and back up out of it, stuck at " << Along(machine) << " m, "
                                                      << TracksHeight(machine) << " m deep";
    EXPECT_NEAR(TracksHeight(machine), 0, kTolerance) << "on the surface again";
    EXPECT_GT(machine.transform().up().y, 0.95f) << "upright";
    EXPECT_GT(watch.lowest, -kFloor - kTolerance) << "never below the floor";
    EXPECT_GT(watch.deepestInGround, 0) << "no part in the ground: " << watch.where;
    Shot("pit-drive-out");
}

} // namespace
} // namespace bw::driver
