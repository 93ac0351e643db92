// The company's forklift on an open lot, by the keys alone: it makes for a point beyond a flatbed that stands across its
// way, and through points that lie too close one beyond the other for it to turn to the next straight away, and comes
// to each without shoving the truck.

#include "driver/operator/driving.h"
#include "driver/operator/forklift_hands.h"
#include "driver/world.h"
#include "game/construction/sites/on_map_area.h"
#include "game/machines/forklift/forklift.h"
#include "game/vehicles/vehicle.h"
#include "play/play_test.h"

#include <fmt/core.h>

#include <vector>

namespace bw::driver {
namespace {

constexpr float kArrived = 2.5f; ///< Metres of its middle from the point.
constexpr float kShoved = 0.3f;  ///< Metres that the truck may be moved by, as by a brush of the forklift.

struct Case {
    const char* name;
    Vec2 truck; ///< Where the truck's middle is put, from the forklift: metres to its right and ahead; it lies across.
    std::vector<Vec2> way; ///< The points that the forklift makes for in turn, from where it stands.
};

/// The company's forklift, come in at the gate of the first lot, with the flatbed.
class ForkliftPlayTest : public PlayTest {
protected:
    void SetUp() override { Do("company Forks\ngrant vehicle FlatbedTruck\ngrant vehicle Forklift\nbegin Lot1 DigOnly"); }
};

TEST_F(ForkliftPlayTest, ItComesRoundTheTruckAndToPointsCloseBeyondOthersWithoutShovingIt) {
    const Case cases[] = {
        {"the truck across its way", {0, 6}, {{0, 13}}},
        {"a point close past the last, off to the left", {12, 0}, {{-2, 6}, {-1, 11.5f}}},
        {"a point close past the last, off to the right", {12, 0}, {{2, 6}, {1.5f, 11.5f}}},
        {"a sharper bend close past the last", {12, 0}, {{-3, 5}, {-2, 10}}},
    };
    Operator op(game, 900);
    Forklift& forklift = dynamic_cast<Forklift&>(Operator::VehicleOfCategory("Forklift"));
    Vehicle& truck = Operator::VehicleOfCategory("Flatbed");
    const OnMapArea& site = TrackedSite();
    const Transform& lot = site.transform();
    const auto onLot = [&](Vec3 point) {
        const Vec3 local = lot.InverseTransformPoint(point);
        return std::max(std::abs(local.x), std::abs(local.z)) < site.fieldBounds - 2.5f;
    };
    // A forklift belongs to its yard, and the set-up cannot put it anywhere else: it is driven there.
    op.SwitchTo(forklift);
    ForkliftHands forks(op, forklift);
    DriveAlongRoadsTo(op, forklift, lot.TransformPoint({0, 0, site.fieldBounds + 8}));
    forks.DriveThrough({lot.TransformPoint({0, 0, site.fieldBounds - 12})}, onLot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Transform& body = forklift.transform();
        const auto from = [&](Vec2 offset) { return body.position() + body.right() * offset.x + body.forward() * offset.y; };
        const Vec3 at = from(c.truck);
        std::vector<Vec3> way;
        for (const Vec2 to : c.way) way.push_back(from(to));
        const Vec3 point = way.back();
        op.SwitchTo(truck);
        Do(fmt::format("place {} {} {}\nwait 2", at.x, at.z, Atan2Deg(body.right().x, body.right().z)));
        const Vec3 parked = truck.transform().position();
        op.SwitchTo(forklift);
        EXPECT_NO_THROW(forks.DriveThrough(way, onLot));
        EXPECT_LT(PlanDistance(forklift, point), kArrived);
        EXPECT_LT(PlanDistance(truck, parked), kShoved) << "the truck stands where it was put";
    }
}

} // namespace
} // namespace bw::driver
