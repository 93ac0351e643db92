/*
 * Works the loads that hang from machines: a crate caught by the hook of an excavator's bucket,
 * and one hung on ropes from a separate connector. The crate's rc tells whether a hook holds it,
 * and connectedVehicle tells which machine has it; both are set by the catch and emptied by the
 * release. Hook() reaches the connector through the excavator, so MakeExcavator has to run before
 * it. Waits and held inputs between the checks give the physics time to act.
 */
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/rope.h"
#include "excavator_fixture.h"
#include "game/layers.h"
#include "game/machines/loose/dragable_object.h"
#include "game/machines/loose/joint_connector.h"
#include "game/machines/loose/rope_connector.h"

namespace bw {
namespace {

class LooseObjectTest : public ExcavatorTest {
protected:
    static constexpr Vec3 kCrateSize{0.8f, 0.6f, 0.8f};

    /// A crate with a lifting eye on top, built asleep as a template is, and woken whole.
    DragableObject& Crate(Vec3 at) {
        // The object's origin is the middle of the box, so it is raised by half the height, 0.3 m,
        // and `at` means the point its underside rests on.
        Object& crate = Object::Create("Crate").At(at + kUp * (kCrateSize.y / 2)).OnLayer(layers::kProduct);
        crate.SetActive(false);
        crate.Add<BoxCollider>(kCrateSize);
        auto& body = crate.Add<Rigidbody>(300);
        // The eye sits 0.1 m above the lid, 0.4 m above the crate's middle. It has a body of its
        // own, fixed to the crate, and that body is what a hook joins to.
        Object& eye = crate.Child("Eye").At({0, kCrateSize.y / 2 + 0.1f, 0});
        auto& eyeBody = eye.Add<Rigidbody>(20);
        eyeBody.SetInertiaBox(kOne * 0.3f);
        eye.Add<FixedJoint>().SetConnectedBody(body);
        auto& dragable = crate.Add<DragableObject>();
        dragable.toConnect = eyeBody;
        crate.SetActive(true);
        return dragable;
    }

    JointConnector& Hook() const { return *excavator->jointConnector; }
};

TEST_F(LooseObjectTest, TheBucketsHookTakesACrateCarriesItRoundAndLetsItGo) {
    MakeExcavator(kTown);
    Hold("BigArm", -1, 1); // Room to set the crate down under the hook.
    const Vec3 hook = Hook().transform().position();
    // Straight below the hook but at ground height, so that lowering the arm alone brings the two
    // together.
    DragableObject& crate = Crate({hook.x, kTown.y, hook.z});
    Wait(0.5f);
    ASSERT_TRUE(HoldUntil(
        "BigArm", 1, [&] { return bool(crate.rc); }, 4))
        << "the hook never caught it";
    EXPECT_EQ(crate.connectedVehicle.get(), static_cast<Vehicle*>(excavator.get()));
    ASSERT_TRUE(Hook().joint);
    EXPECT_GE(Hook().joint->linearLimit(), 1) << "a rope of a metre at least";

    const Vec3 start = crate.transform().position();
    Hold("BigArm", -1, 3);     // Through the rope's slack first,
    Hold("SmallArm", 1, 1.5f); // and higher still by swinging the arm out.
    // The height of the crate's middle when it stands on the ground, 0.3 m up; being lifted means
    // at least another 0.3 m.
    const float resting = kTown.y + kCrateSize.y / 2;
    EXPECT_GT(crate.transform().position().y, resting + 0.3f) << "lifted";
    SwingTo(90);
    Wait(2);
    // Measured on the ground plane only, so the height gained by lifting does not count as being
    // carried round.
    EXPECT_GT(Distance(Vec2{start.x, start.z}, Vec2{crate.transform().position().x, crate.transform().position().z}), 2)
        << "carried round";

    // "Disconnect" drops what hangs on the hook, and leaves the bucket on.
    excavator->ReceiveInput("Disconnect", 1);
    EXPECT_FALSE(crate.rc);
    EXPECT_FALSE(crate.connectedVehicle);
    EXPECT_FALSE(Hook().joint);
    EXPECT_TRUE(bucket->connected);
    Wait(3);
    EXPECT_NEAR(crate.transform().position().y, resting, 0.1f) << "down on the ground";
    // With nothing on the hook, it takes the bucket off.
    excavator->ReceiveInput("Disconnect", 1);
    EXPECT_FALSE(excavator->currentTool);
    EXPECT_FALSE(excavator->shovel);
}

TEST_F(LooseObjectTest, ABucketsHookWorksOnlyWhileTheBucketIsOnAndAsGoodAsEmpty) {
    MakeExcavator(kTown);
    const struct {
        float share; ///< Of the capacity.
        // The limit itself counts as loaded: a share of 0.049 still lets the hook work, 0.05
        // blocks it. The last case is empty but loose, so it is the mounting alone that blocks.
        bool mounted, takes;
    } cases[]{{0, true, true}, {0.049f, true, true}, {0.05f, true, false}, {0, false, false}};
    for (const auto& test : cases) {
        SCOPED_TRACE(testing::Message() << test.share << (test.mounted ? " mounted" : " loose"));
        bucket->SetCurQuantity(test.share * bucket->capacity);
        bucket->connected = test.mounted;
        EXPECT_EQ(!Hook().IsBlockedByScoop(), test.takes);
    }
}

TEST_F(LooseObjectTest, ABedOrForksHearWhenTheirLoadIsTakenAwayButNotWhenItOnlyLeavesAHook) {
    MakeExcavator(kTown);
    DragableObject& crate = Crate(kTown + Vec3{5, 0, 0});
    int heard = 0;
    crate.OnTakenAway.Add([&](DragableObject&) { ++heard; });
    crate.connectedVehicle = excavator; // As a bed holds it.
    crate.DisconnectFromHook();         // An opened bed keeps its cargo.
    EXPECT_EQ(heard, 0);
    crate.Disconnect(); // Sold, or delivered.
    EXPECT_EQ(heard, 1);
    // Destroying the crate tells its listeners too, which brings the count from 1 to 2 although it
    // was already disconnected.
    crate.object().Destroy();
    Tick();
    EXPECT_EQ(heard, 2);
}

TEST_F(LooseObjectTest, ARopeConnectorHangsTheLoadOnARopeToEachBindingPointAndDropsItAgain) {
    Object& hook = Object::Create("Hook").At(kTown + kUp * 5);
    auto& connector = hook.Add<RopeConnector>();
    connector.ropeTemplate = Template("Rope", [](Object& rope) { rope.Add<Rope>(); });
    DragableObject& crate = Crate(kTown + kUp * 3.5f);
    // The points lie 1.2 m below the hook and 0.2 m to either side, so each rope spans about 1.22
    // m; at eight links a metre that is 9.7, hence the 10 links expected below.
    const Vec3 eye = hook.transform().position() + kDown * 1.2f;
    RefList<Object> points;
    for (const float side : {-0.2f, 0.2f}) points.push_back(Object::Create("Point").At(eye + kRight * side));
    connector.Connect(crate, points);
    Wait(0.2f);
    ASSERT_EQ(connector.connectedRopes.size(), 2u);
    for (const Ref<Rope>& rope : connector.connectedRopes) {
        EXPECT_EQ(rope->linkCount, 10) << "eight links a metre, rounded up";
        EXPECT_TRUE(rope->object().activeSelf());
    }
    EXPECT_EQ(connector.curDragableProduct.get(), &crate);
    connector.DisconnectAll();
    Tick();
    EXPECT_TRUE(connector.connectedRopes.empty());
    EXPECT_FALSE(connector.curDragableProduct);
}

} // namespace
} // namespace bw
