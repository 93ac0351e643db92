/*
 * Moves triggers and solids in and out of one another and compares the messages that their
 * recorders collect. Zone and Truck build the usual pair and leave pointers to their recorders in
 * the fixture, so a test moves or alters the objects, ticks, and then reads the event strings. The
 * lists are exact: an overlap gives an enter on its first step and a stay on each later one, so
 * the number of ticks decides what is expected. The last tests turn to contacts between solids,
 * with their points, normals and impulses.
 */
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh.h"
#include "physics_test.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

constexpr Layer kVehicles{8}, kWheels{9}, kWorkingWheels{10}, kNoise{11};

class TriggersTest : public PhysicsTest {
protected:
    /// A static trigger box of 4 m, beside the town's centre, that records what it sees.
    Object& Zone(Vec3 at = kTown + kUp * 10) {
        Object& zone = Object::Create("Zone").At(at);
        zone.Add<BoxCollider>(Vec3{4, 4, 4}).SetTrigger(true);
        zoneSeen = &zone.Add<Recorder>();
        return zone;
    }

    /// A floating body with one box on a child, the way machines are built. Both objects record.
    Object& Truck(Vec3 at) {
        Object& truck = Object::Create("Truck").At(at);
        auto& body = truck.Add<Rigidbody>(1000);
        // Without gravity the truck stays where a test puts it, however many ticks pass.
        body.useGravity = false;
        // The box sits on the child, so this recorder hears of the box's overlaps through the
        // body, while the child's recorder hears of them through the collider.
        truckSeen = &truck.Add<Recorder>();
        Object& side = truck.Child("Side");
        side.Add<BoxCollider>();
        sideSeen = &side.Add<Recorder>();
        return truck;
    }

    // Null until Zone has run. A second call would point it at the newer zone's recorder.
    Recorder* zoneSeen = nullptr;
    Recorder* truckSeen = nullptr;
    Recorder* sideSeen = nullptr;
};

TEST_F(TriggersTest, EnterStayAndExitGoToBothCollidersAndToTheBody) {
    Zone();
    Object& truck = Truck(kTown + Vec3{20, 10, 0});
    Tick();
    EXPECT_THAT(zoneSeen->events, IsEmpty());

    truck.transform().SetPosition(kTown + kUp * 10);
    Tick();
    EXPECT_THAT(zoneSeen->events, ElementsAre("enter Side"));
    EXPECT_THAT(sideSeen->events, ElementsAre("enter Zone"));
    EXPECT_THAT(truckSeen->events, ElementsAre("enter Zone"));

    Tick(2);
    EXPECT_EQ(zoneSeen->Count("stay Side"), 2);
    EXPECT_EQ(truckSeen->Count("stay Zone"), 2);

    truck.transform().SetPosition(kTown + Vec3{20, 10, 0});
    Tick(2);
    // Changes leaves out the stays, whose number does not matter here.
    EXPECT_THAT(zoneSeen->Changes(), ElementsAre("enter Side", "exit Side"));
    EXPECT_THAT(truckSeen->Changes(), ElementsAre("enter Zone", "exit Zone"));
}

// Nothing crosses a boundary here: both objects are created already overlapping, and the first
// step must still give the enter.
TEST_F(TriggersTest, AnOverlapPresentAtCreationIsReportedOnTheFirstStep) {
    Truck(kTown + kUp * 10);
    Zone();
    Tick();
    EXPECT_THAT(zoneSeen->events, ElementsAre("enter Side"));
}

/// What kind of collider comes into the trigger.
struct Visitor {
    // Also the suffix of the test's name, so it must be unique and hold just letters, digits or
    // underscores, as GoogleTest demands.
    std::string kind;
    // Gets a bare object that already stands outside the zone, and adds the collider and the body
    // to it.
    std::function<void(Object& visitor)> build;
};

class TriggerVisitorTest : public TriggersTest, public testing::WithParamInterface<Visitor> {};

// Each kind takes the same path: a rest 20 m away, one step that enters, one that stays and one
// that exits. The exact list catches a doubled message as well as a missing one.
TEST_P(TriggerVisitorTest, ATriggerSeesEveryKindOfCollider) {
    Zone();
    Object& visitor = Object::Create("Visitor").At(kTown + Vec3{20, 10, 0});
    GetParam().build(visitor);
    Run(1.5f); // Long enough for a body to fall asleep.

    // The zone reaches from 8 to 12 m above the town. The convex mesh, whose origin is at its
    // base, spans 10.5 to 11.5 m here and so lies wholly inside.
    visitor.transform().SetPosition(kTown + kUp * 10.5f);
    Tick(2);
    visitor.transform().SetPosition(kTown + Vec3{20, 10, 0});
    Tick();
    EXPECT_THAT(zoneSeen->events, ElementsAre("enter Visitor", "stay Visitor", "exit Visitor"));
}

// Takes gravity off the new body so that it stays where it was put. The caller may still make it
// kinematic through the returned reference.
Rigidbody& Floating(Object& object, float mass = 10) {
    auto& body = object.Add<Rigidbody>(mass);
    body.useGravity = false;
    return body;
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, TriggerVisitorTest,
    testing::Values(Visitor{"Dynamic",
                            [](Object& v) {
                                v.Add<SphereCollider>();
                                Floating(v);
                            }},
                    Visitor{"Kinematic",
                            [](Object& v) {
                                v.Add<CapsuleCollider>();
                                Floating(v).SetKinematic(true);
                            }},
                    Visitor{"Sleeping",
                            [](Object& v) {
                                v.Add<BoxCollider>();
                                Floating(v); // Still for a second: asleep when it is teleported.
                            }},
                    Visitor{"Trigger",
                            [](Object& v) {
                                // Neither side of the pair is solid here, and the zone must report
                                // the visitor all the same.
                                v.Add<BoxCollider>().SetTrigger(true);
                                Floating(v);
                            }},
                    Visitor{"Wheel",
                            [](Object& v) {
                                v.Add<WheelCollider>(0.5f);
                                Floating(v, 1000);
                            }},
                    Visitor{"ConvexMesh",
                            [](Object& v) {
                                auto mesh = std::make_shared<Mesh>();
                                // A tetrahedron: a triangle in the plane y 0 with its apex 1 m
                                // above.
                                mesh->vertices = {{-1, 0, -1}, {1, 0, -1}, {0, 0, 1}, {0, 1, 0}};
                                mesh->triangles = {0, 1, 2, 0, 3, 1, 1, 3, 2, 2, 3, 0};
                                v.Add<MeshCollider>(mesh, MeshCollider::Form::Convex);
                                Floating(v);
                            }}),
    [](const auto& info) { return info.param.kind; });

// The trigger moves and the mesh stands still, the reverse of the visitor tests. The mesh is a
// flat square without thickness, so to overlap it means to cross its surface.
TEST_F(TriggersTest, AMovingTriggerSeesAConcaveMesh) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-10, 0, -10}, {-10, 0, 10}, {10, 0, 10}, {10, 0, -10}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    Object& ground = Object::Create("Ground").At(kTown);
    ground.Add<MeshCollider>(mesh);
    auto& groundSeen = ground.Add<Recorder>();

    // A bucket's trigger: convex and tall, through the surface.
    Object& bucket = Object::Create("Bucket").At(kTown + kUp * 5);
    bucket.Add<BoxCollider>(Vec3{1, 2, 1}).SetTrigger(true);
    Floating(bucket).SetKinematic(true);
    auto& bucketSeen = bucket.Add<Recorder>();
    Tick();
    // The 2 m tall box now reaches from 0.5 m under the surface to 1.5 m over it. At 5 m its
    // underside was 4 m clear.
    bucket.transform().SetPosition(kTown + kUp * 0.5f);
    Tick();
    bucket.transform().SetPosition(kTown + kUp * 5);
    Tick();
    EXPECT_THAT(bucketSeen.events, ElementsAre("enter Ground", "exit Ground"));
    EXPECT_THAT(groundSeen.events, ElementsAre("enter Bucket", "exit Bucket"));
}

TEST_F(TriggersTest, ABoxOrSphereTriggerMeetsAConcaveMeshOnlyWhereItReachesAFace) {
    // One triangle, rising along x from y 0 to 2 over 4 m, beside the town's centre.
    auto mesh = std::make_shared<Mesh>();
    // The face lies in the plane y = x / 2. An unrolled box of 1 m reaches 0.5 * (1 + 2) / sqrt(5)
    // = 0.67 m along the face's normal. At x 1 a centre at y 0.9 is 0.36 m off the face and meets
    // it; at 1.35 it is 0.76 m off and does not. Rolled by 45 degrees the box reaches 0.63 m,
    // which takes in y 1.15 (0.58 m off) but not 1.3 (0.72 m off).
    mesh->vertices = {{0, 0, 0}, {0, 0, 4}, {4, 2, 0}};
    mesh->triangles = {0, 1, 2};
    Object& ground = Object::Create("Ground").At(kTown);
    ground.Add<MeshCollider>(mesh);

    // The sphere of radius 0.5 is 0.36 m off the face at y 0.9 and 0.54 m at 1.1. Past the corner
    // its centre is 0.3 * sqrt(2) = 0.42 m away, then 0.57 m. The box under the skin misses
    // because a concave mesh has no inside. The box beyond the edge misses because its nearest
    // corner has x + z = 5, while the edge runs along x + z = 4.
    const struct {
        const char* what;
        bool isBox;
        Vec3 at;        ///< From the triangle's first corner.
        float roll = 0; ///< Degrees about the forward axis, which sets a box on an edge.
        bool meets;
    } cases[] = {
        {"a box lying on the slope", true, {1, 0.9f, 1}, 0, true},
        {"a box just over the slope", true, {1, 1.35f, 1}, 0, false},
        {"a box wholly under the skin", true, {1, -1, 1}, 0, false},
        {"a box beyond the sloping edge, clear of it", true, {3, 0.5f, 3}, 0, false},
        {"a box on its edge that dips in", true, {1, 1.15f, 1}, 45, true},
        {"a box on its edge, out though its bounds are in", true, {1, 1.3f, 1}, 45, false},
        {"a sphere resting on the face", false, {1, 0.9f, 1}, 0, true},
        {"a sphere just over the face", false, {1, 1.1f, 1}, 0, false},
        {"a sphere past a corner, within its radius", false, {-0.3f, 0, -0.3f}, 0, true},
        {"a sphere past a corner, beyond its radius", false, {-0.4f, 0, -0.4f}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Object& probe = Object::Create("Probe").At(kTown + c.at);
        probe.transform().SetRotation(Quat::Euler(0, 0, c.roll));
        if (c.isBox) probe.Add<BoxCollider>(Vec3{1, 1, 1}).SetTrigger(true);
        else probe.Add<SphereCollider>(0.5f).SetTrigger(true);
        // The probe needs a body, even a kinematic one, since a static trigger takes no notice of
        // the static ground.
        Floating(probe).SetKinematic(true);
        auto& seen = probe.Add<Recorder>();
        Tick();
        EXPECT_EQ(seen.Count("enter Ground"), c.meets ? 1 : 0);
        // Removed, with a tick to carry it out, before the next case puts its own probe near the
        // same face.
        probe.Destroy();
        Tick();
    }
}

// The overlap must live on through the change of layer: the two steps after it give stays, with
// neither an exit nor a second enter.
TEST_F(TriggersTest, ALayerChangeGivesNoFalseExit) {
    Zone();
    Object& truck = Truck(kTown + kUp * 10);
    truck.SetLayerOfTree(kWheels);
    Tick();
    truck.SetLayerOfTree(kWorkingWheels);
    Tick(2);
    EXPECT_THAT(zoneSeen->events, ElementsAre("enter Side", "stay Side", "stay Side"));
}

TEST_F(TriggersTest, AColliderThatChangesBodyStaysWithoutAnExit) {
    Zone();
    Object& truck = Truck(kTown + kUp * 10);
    // One metre from the zone's centre, so the box is still inside the zone once it hangs under
    // the trailer.
    Object& trailer = Object::Create("Trailer").At(kTown + Vec3{0, 10, 1});
    Floating(trailer);
    auto& trailerSeen = trailer.Add<Recorder>();
    Tick();

    truck.Find("Side")->SetParent(&trailer);
    Tick(2);
    EXPECT_THAT(zoneSeen->events, ElementsAre("enter Side", "stay Side", "stay Side"));
    EXPECT_THAT(sideSeen->Changes(), ElementsAre("enter Zone"));
    // The new body hears the stays that go on, and the old one no longer does.
    EXPECT_EQ(trailerSeen.Count("stay Zone"), 2);
    EXPECT_THAT(truckSeen->events, ElementsAre("enter Zone"));

    // Out from under any body, it is static, and a static trigger takes no notice of it.
    trailer.Find("Side")->SetParent(nullptr);
    Tick();
    EXPECT_EQ(zoneSeen->Count("exit Side"), 0);
}

// A collider that is switched off or destroyed inside a trigger leaves without a message, so a
// receiver that pairs enters with exits cannot count on the exit.
TEST_F(TriggersTest, ADisabledOrDestroyedColliderSendsNoExit) {
    Zone();
    Object& truck = Truck(kTown + kUp * 10);
    Tick();
    auto& side = *truck.Find("Side")->Get<BoxCollider>();
    side.SetEnabled(false);
    Tick(2);
    EXPECT_THAT(zoneSeen->events, ElementsAre("enter Side"));
    EXPECT_THAT(truckSeen->events, ElementsAre("enter Zone"));

    // Once enabled again, the box counts as a new overlap, hence the second enter. The destruction
    // comes after the next step, so that step still gives one stay and the following two give
    // nothing.
    side.SetEnabled(true);
    Tick();
    truck.Destroy(); // Later in the next tick, after its step.
    Tick(3);
    EXPECT_THAT(zoneSeen->events, ElementsAre("enter Side", "enter Side", "stay Side"));
}

// Read through the box's recorder, because the zone's own is a component of the destroyed object.
// The single stay comes from the step that runs before the destruction.
TEST_F(TriggersTest, ADestroyedTriggerSendsNoExitEither) {
    Object& zone = Zone();
    Truck(kTown + kUp * 10);
    Tick();
    zone.Destroy();
    Tick(3);
    EXPECT_THAT(sideSeen->events, ElementsAre("enter Zone", "stay Zone"));
}

// The sensor encloses the side's box, but both hang under the truck's one rigidbody, and colliders
// of the same body are not paired.
TEST_F(TriggersTest, ABodysOwnCollidersDoNotReportToIt) {
    Object& truck = Truck(kTown + kUp * 10);
    truck.Child("Sensor").Add<BoxCollider>(Vec3{3, 3, 3}).SetTrigger(true);
    Tick(3);
    EXPECT_THAT(truckSeen->events, IsEmpty());
    EXPECT_THAT(sideSeen->events, IsEmpty());
}

TEST_F(TriggersTest, LayersThatDoNotCollideDoNotSeeEachOther) {
    Physics::SetLayersCollide(kVehicles, kNoise, false);
    Object& zone = Zone();
    // SetLayer is enough for the zone, whose collider is on the object itself. The truck's
    // collider is on a child, so its whole tree must change layer.
    zone.SetLayer(kNoise);
    Object& truck = Truck(kTown + kUp * 10);
    truck.SetLayerOfTree(kVehicles);
    Tick(2);
    EXPECT_THAT(zoneSeen->events, IsEmpty());
    EXPECT_FALSE(Physics::CollisionMask(kVehicles).Has(kNoise));
    EXPECT_TRUE(Physics::CollisionMask(kVehicles).Has(kWheels));

    // Letting them collide again shows the overlap that was there all along.
    Physics::SetLayersCollide(kVehicles, kNoise, true);
    Tick();
    EXPECT_THAT(zoneSeen->events, ElementsAre("enter Side"));
}

// A live switch to trigger turns the contact into an overlap within one step. The order is part of
// the check: the trigger's enter comes before the contact's exit.
TEST_F(TriggersTest, AColliderThatBecomesATriggerLiveIsReported) {
    Object& zone = Object::Create("Zone").At(kTown + kUp * 10);
    auto& box = zone.Add<BoxCollider>(Vec3{4, 4, 4});
    auto& seen = zone.Add<Recorder>();
    Truck(kTown + kUp * 10);
    Tick();
    EXPECT_THAT(seen.events, ElementsAre("contact enter Side"));
    box.SetTrigger(true);
    Tick();
    EXPECT_THAT(seen.Changes(), ElementsAre("contact enter Side", "enter Side", "contact exit Side"));

    // Shrunk and moved, the box spans just 1.4 to 1.6 m along z from its old centre, clear of the
    // truck's box. The overlap now ends with a trigger exit, not with a second contact exit.
    box.SetSize({0.2f, 0.2f, 0.2f});
    zone.transform().Translate({0, 0, 1.5f});
    Tick();
    EXPECT_THAT(seen.Changes(), ElementsAre("contact enter Side", "enter Side", "contact exit Side", "exit Side"));
}

TEST_F(TriggersTest, ASleepingBodyIsSeenByAMovingTriggerAndSleepsOn) {
    Ground();
    Object& crate = Crate("Crate", kTown + kUp * 0.5f, kOne, 200);
    auto& crateSeen = crate.Add<Recorder>();
    Object& scanner = Object::Create("Scanner").At(kTown + Vec3{10, 1, 0});
    scanner.Add<BoxCollider>(Vec3{2, 2, 2}).SetTrigger(true);
    Floating(scanner).SetKinematic(true);
    Run(2);
    ASSERT_TRUE(crate.Get<Rigidbody>()->IsSleeping());
    // Drops what was recorded while the crate settled, so that the checks below see the scanner
    // alone.
    crateSeen.Clear();

    // A third of a metre per tick, from x 10 to 0. The 2 m box reaches the 1 m crate when its
    // centre comes within 1.5 m, at about the 26th tick, and stops right over it, so stays follow
    // but no exit.
    for (int tick = 0; tick < 30; ++tick) {
        scanner.transform().Translate({-10.0f / 30, 0, 0});
        Tick();
    }
    EXPECT_THAT(crateSeen.Changes(), ElementsAre("enter Scanner"));
    EXPECT_GT(crateSeen.Count("stay Scanner"), 0);
    EXPECT_TRUE(crate.Get<Rigidbody>()->IsSleeping());
}

TEST_F(TriggersTest, ContactsReportWhereAndHowHardTwoSolidsMeet) {
    Object& ground = Ground();
    auto& groundSeen = ground.Add<Recorder>();
    Object& crate = Crate("Crate", kTown + kUp * 2, kOne, 100);
    Contact landing;
    // Copies the contact out of the callback, so that it can be examined after the run. A second
    // enter would overwrite the first; the ground's record shows that there was just one.
    struct Landing final : Component {
        explicit Landing(Contact& out) : out_(out) {}
        void OnContactEnter(const Contact& contact) override { out_ = contact; }
        Contact& out_;
    };
    crate.Add<Landing>(landing);

    Run(1);
    EXPECT_EQ(groundSeen.Changes(), std::vector<std::string>{"contact enter Crate"});
    ASSERT_TRUE(landing.other);
    EXPECT_EQ(&landing.other->object(), &ground);
    // The ground has a collider but no rigidbody, so there is no other body to name.
    EXPECT_FALSE(landing.otherBody);
    ASSERT_THAT(landing.points, Not(IsEmpty()));
    for (const ContactPoint& point : landing.points) {
        EXPECT_THAT(point.normal, IsNear(kUp, 1e-3f)); // The crate is pushed up.
        EXPECT_NEAR(point.point.y, kTown.y, 0.05f);
    }
    // The crate's underside falls 1.5 m and lands at about sqrt(2 * 9.81 * 1.5) = 5.4 m/s. For 100
    // kg that is an impulse near 540, so both limits leave some room.
    EXPECT_GT(landing.relativeVelocity.y, 4); // The ground came up at it, as the crate sees it.
    EXPECT_GT(landing.impulse, 100 * 4);

    crate.transform().Translate(kUp * 3);
    Tick();
    EXPECT_EQ(groundSeen.Changes(), (std::vector<std::string>{"contact enter Crate", "contact exit Crate"}));
}

// The empty record shows that nothing is reported, and the fall that nothing collides: a second of
// free fall is about 4.9 m, which takes the crate from 2 m above the ground to well below it.
TEST_F(TriggersTest, IgnoredPairsNeitherCollideNorReport) {
    Object& ground = Ground();
    Object& crate = Crate("Crate", kTown + kUp * 2, kOne, 100);
    auto& seen = crate.Add<Recorder>();
    Physics::IgnoreCollision(*ground.Get<BoxCollider>(), *crate.Get<BoxCollider>());
    Run(1);
    EXPECT_THAT(seen.events, IsEmpty());
    EXPECT_LT(crate.transform().position().y, kTown.y - 1);
}

} // namespace
} // namespace bw
