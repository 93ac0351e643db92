/*
 * Moves floating bodies in and out of a trigger box to test two components that react to it: one
 * switches the layers of what enters and leaves, the other counts colliders. Bodies start 40 m
 * away, well clear of the 6 m box. They are moved by setting their position and letting two ticks
 * pass before anything is checked.
 */
#include "game/construction/sites/change_vehicle_layer.h"
#include "game/construction/sites/collision_tracker.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "support/engine_test.h"

namespace bw {
namespace {

// Spare layers of the game, named for these tests alone.
constexpr Layer kOutside{29}, kBetween{30}, kInside{31};
constexpr Vec3 kSite{200, 50, 200};
constexpr Vec3 kAway{240, 50, 200};

class SiteTriggersTest : public EngineTest {
protected:
    SiteTriggersTest() {
        kOutside.SetName("Outside");
        kBetween.SetName("Between");
        kInside.SetName("Inside");
    }

    /// A static trigger box of 6 m on the site.
    Object& Volume() {
        Object& volume = Object::Create("Volume").At(kSite);
        volume.Add<BoxCollider>(Vec3{6, 6, 6}).SetTrigger(true);
        return volume;
    }

    /// A floating body away from the site, with one box on a child.
    Object& Machine(Layer layer, std::string_view tag = "") {
        // The body sits on the parent, while layer, tag and collider sit on the returned child, so
        // the tests read layers from the child.
        Object& machine = Object::Create("Machine").At(kAway);
        machine.Add<Rigidbody>(1000).useGravity = false;
        Object& side = machine.Child("Side").OnLayer(layer).Tagged(tag);
        side.Add<BoxCollider>();
        return side;
    }

    void MoveTo(Object& side, Vec3 place) {
        // Moves the parent, since moving the child alone would leave the body behind.
        side.parent()->transform().SetPosition(place);
        Tick(2);
    }
};

TEST_F(SiteTriggersTest, SwitchesLayersThroughChainedPairsAndBackOneStepLeavingThePitAlone) {
    Object& volume = Volume();
    volume.SetActive(false);
    auto& changer = volume.Add<ChangeVehicleLayer>();
    // A body that enters runs down the list: the first pair turns Outside into Between, and the
    // second turns Between into Inside.
    changer.layers = {{"Outside", "Between"}, {"Between", "Inside"}, {"Nowhere", "Outside"}};
    volume.SetActive(true);
    Object& wheel = Machine(kOutside);
    // Starts on the same layer as the wheel, so that the tag alone accounts for the pit keeping
    // it.
    Object& pit = Machine(kOutside, "DiggingGround");

    MoveTo(wheel, kSite);
    MoveTo(pit, kSite);
    EXPECT_EQ(wheel.layer(), kInside);
    EXPECT_EQ(pit.layer(), kOutside);

    // Out again by the first pair whose inside layer it has.
    MoveTo(wheel, kAway);
    EXPECT_EQ(wheel.layer(), kBetween);
}

TEST_F(SiteTriggersTest, RevertingPutsBackWhatIsInsideAndSwitchesNothingAfterwards) {
    Object& volume = Volume();
    volume.SetActive(false);
    auto& changer = volume.Add<ChangeVehicleLayer>();
    changer.layers = {{"Outside", "Inside"}};
    volume.SetActive(true);
    Object& first = Machine(kOutside);
    Object& second = Machine(kOutside);
    MoveTo(first, kSite);
    ASSERT_EQ(first.layer(), kInside);

    // The first box still stands in the volume, so its old layer comes back through this call and
    // not through leaving.
    changer.RevertAllChanges();
    MoveTo(second, kSite);

    EXPECT_EQ(first.layer(), kOutside);
    EXPECT_EQ(second.layer(), kOutside);
}

TEST_F(SiteTriggersTest, TracksSolidCollidersInsideButNotTriggersOrThoseItIgnores) {
    Object& volume = Volume();
    auto& tracker = volume.Add<CollisionTracker>();
    Object& counted = Machine(kOutside);
    Object& ignored = Machine(kOutside);
    Object& trigger = Machine(kOutside);
    trigger.Get<BoxCollider>()->SetTrigger(true);
    tracker.ignoreColliders.push_back(ignored.Get<BoxCollider>());

    // Three boxes come in and one counts: the second is on the ignore list, and the third is
    // itself a trigger.
    for (Object* side : {&counted, &ignored, &trigger}) MoveTo(*side, kSite);
    EXPECT_EQ(tracker.counter(), 1);

    MoveTo(counted, kAway);
    EXPECT_EQ(tracker.counter(), 0);
}

} // namespace
} // namespace bw
