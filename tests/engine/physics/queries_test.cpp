/*
 * Sends rays, shape casts, overlap checks and body sweeps into small scenes and checks which
 * colliders they report, in what order and at what distance. Several tests build the same column
 * through Stack, whose layer and trigger settings let one scene show what a mask or a trigger
 * choice leaves out. Names turns a list of hits or colliders into object names in the same order,
 * so that a whole result is compared at once.
 */
#include "engine/physics/wheel_collider.h"
#include "engine/render/mesh.h"
#include "physics_test.h"

namespace bw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Layer kProps{8};

class QueriesTest : public PhysicsTest {
protected:
    /// Three one-metre crates in a row above the town, 2, 4 and 6 m up, the middle one a trigger, the top one a prop.
    void Stack() {
        Crate("Low", kTown + kUp * 2);
        Crate("Middle", kTown + kUp * 4).Get<BoxCollider>()->SetTrigger(true);
        Crate("High", kTown + kUp * 6).SetLayer(kProps);
    }

    static std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
        std::vector<std::string> names;
        names.reserve(hits.size());
        for (const RaycastHit& hit : hits) names.push_back(hit.collider->object().name);
        return names;
    }
    static std::vector<std::string> Names(const RefList<Collider>& colliders) {
        std::vector<std::string> names;
        for (const Ref<Collider> collider : colliders) names.push_back(collider->object().name);
        return names;
    }
};

TEST_F(QueriesTest, ARaySeesWhatWasMadeOrMovedEarlierInTheSameTick) {
    Object& crate = Crate("Crate", kTown + kUp * 2, kOne, 10);
    auto hit = Physics::Raycast(kTown + kUp * 10, kDown, 20);
    ASSERT_TRUE(hit);
    // The top face is at 2.5, and 10 - 2.5 = 7.5; after the move it is at 5.5, which leaves 4.5.
    EXPECT_NEAR(hit->distance, 7.5f, 1e-3f);

    crate.transform().SetPosition(kTown + kUp * 5);
    hit = Physics::Raycast(kTown + kUp * 10, kDown, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name, "Crate");
    EXPECT_NEAR(hit->distance, 4.5f, 1e-3f);
    EXPECT_THAT(hit->point, IsNear(kTown + kUp * 5.5f, 1e-3f));
    EXPECT_THAT(hit->normal, IsNear(kUp, 1e-5f));

    crate.Destroy();
    Tick();
    EXPECT_FALSE(Physics::Raycast(kTown + kUp * 10, kDown, 20));
}

struct RayCase {
    // Also becomes the last part of the test's name, so it must be unique and hold only letters,
    // digits and underscores.
    std::string name;
    LayerMask mask;
    Triggers triggers;
    // Nearest first, which from above means High before Low; the front one is also what the single
    // Raycast must return.
    std::vector<std::string> hits;
};

class RayMaskTest : public QueriesTest, public testing::WithParamInterface<RayCase> {};

TEST_P(RayMaskTest, RaysPickByMaskAndByTrigger) {
    Stack();
    const RayCase& c = GetParam();
    const auto all = Physics::RaycastAll(kTown + kUp * 10, kDown, 20, c.mask, c.triggers);
    EXPECT_EQ(Names(all), c.hits);
    const auto first = Physics::Raycast(kTown + kUp * 10, kDown, 20, c.mask, c.triggers);
    ASSERT_EQ(first.has_value(), !c.hits.empty());
    if (first) {
        EXPECT_EQ(first->collider->object().name, c.hits.front());
    }
}

INSTANTIATE_TEST_SUITE_P(Masks, RayMaskTest,
                         testing::Values(RayCase{"Everything", Physics::kDefaultMask, Triggers::Include,
                                                 {"High", "Middle", "Low"}},
                                         RayCase{"NoTriggers", Physics::kDefaultMask, Triggers::Ignore, {"High", "Low"}},
                                         RayCase{"PropsAlone", kProps, Triggers::Include, {"High"}},
                                         RayCase{"AllButProps", LayerMask::All().Without(kProps), Triggers::Include,
                                                 {"Middle", "Low"}},
                                         RayCase{"NoLayer", LayerMask{}, Triggers::Include, {}}),
                         [](const auto& info) { return info.param.name; });

TEST_F(QueriesTest, ARayPassesThroughTheColliderItStartsIn) {
    // Spans 3 to 7 with the ray starting at its middle, so a ray that met its inside would report
    // it 2 m down, before Below.
    Crate("Around", kTown + kUp * 5, {4, 4, 4});
    Crate("Below", kTown + kUp * 1);
    const auto hit = Physics::Raycast(kTown + kUp * 5, kDown, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->object().name, "Below");
    EXPECT_THAT(Names(Physics::RaycastAll(kTown + kUp * 5, kDown, 20)), ElementsAre("Below"));
}

TEST_F(QueriesTest, RaysMissWhatLiesBeyondTheirReachAndDoNotMeetWheels) {
    Crate("Low", kTown + kUp * 2);
    Object& car = Object::Create("Car").At(kTown + kUp * 6);
    car.Add<Rigidbody>(1000).SetKinematic(true);
    car.Add<WheelCollider>(0.5f);
    // Low's top is 7.5 m away, between the reaches of 7 and 7.6. The wheel lies in the ray's path
    // much sooner, about 4 m down, so this miss also shows that wheels are passed by.
    EXPECT_FALSE(Physics::Raycast(kTown + kUp * 10, kDown, 7));
    EXPECT_TRUE(Physics::Raycast(kTown + kUp * 10, kDown, 7.6f));
    EXPECT_FALSE(Physics::Raycast(kTown + kUp * 10, kZero, 20));
}

TEST_F(QueriesTest, ARayOnAConcaveMeshTellsWhichTriangleItHit) {
    auto mesh = std::make_shared<Mesh>();
    // Two squares side by side, two triangles each, facing up.
    mesh->vertices = {{0, 0, 0}, {0, 0, 1}, {1, 0, 1}, {1, 0, 0}, {2, 0, 1}, {2, 0, 0}};
    mesh->triangles = {0, 1, 2, 0, 2, 3, 3, 2, 4, 3, 4, 5};
    Object& ground = Object::Create("Ground").At(kTown);
    ground.Add<MeshCollider>(mesh);

    // At x = 1.8 the second square's diagonal is at z = 0.8, and 0.1 lies below it, in the
    // triangle 3, 4, 5: the fourth, with index 3.
    const auto hit = Physics::Raycast(kTown + Vec3{1.8f, 1, 0.1f}, kDown, 5);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->triangleIndex, 3);
    EXPECT_NEAR(hit->distance, 1, 1e-4f);
    // From below, the skin has no face to meet.
    EXPECT_FALSE(Physics::Raycast(kTown + Vec3{1.8f, -1, 0.1f}, kUp, 5));
}

TEST_F(QueriesTest, SphereAndBoxCastsMeetTheNearestInTheirWay) {
    Stack();
    // The centre passes 0.4 m beside the crate, where a ray would miss. The sphere touches the
    // edge when its centre is sqrt(0.25 - 0.16) = 0.3 above the top at 6.5, so it stops at 6.8,
    // after 3.2 m.
    const auto sphere = Physics::SphereCast(kTown + Vec3{0.9f, 10, 0}, 0.5f, kDown, 20);
    ASSERT_TRUE(sphere);
    EXPECT_EQ(sphere->collider->object().name, "High");
    // The sphere's edge touches the top corner region of the crate below the ray's own line.
    EXPECT_GT(sphere->distance, 3);
    EXPECT_LT(sphere->distance, 3.5f);

    // The default layer leaves out High, and ignoring triggers leaves out Middle. The box is given
    // by its half size, so its underside travels from 9.5 to Low's top at 2.5.
    const auto box = Physics::BoxCast({kTown + kUp * 10}, Vec3{0.5f, 0.5f, 0.5f}, kDown, 20, kDefaultLayer,
                                      Triggers::Ignore);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->collider->object().name, "Low");
    EXPECT_NEAR(box->distance, 7, 0.01f);

    EXPECT_THAT(Names(Physics::SphereCastAll(kTown + kUp * 10, 0.5f, kDown, 20)),
                ElementsAre("High", "Middle", "Low"));
    EXPECT_THAT(Names(Physics::BoxCastAll({kTown + kUp * 10}, Vec3{0.5f, 0.5f, 0.5f}, kDown, 5)),
                ElementsAre("High"));
}

TEST_F(QueriesTest, AShapeCastPassesWhatItOverlapsAtItsStartButAListNamesIt) {
    Stack();
    const auto first = Physics::SphereCast(kTown + kUp * 6, 0.5f, kDown, 20, Physics::kDefaultMask, Triggers::Ignore);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->collider->object().name, "Low");
    const auto all = Physics::SphereCastAll(kTown + kUp * 6, 0.5f, kDown, 20, Physics::kDefaultMask, Triggers::Ignore);
    ASSERT_THAT(Names(all), ElementsAre("High", "Low"));
    // A distance of exactly 0 marks what the shape overlapped at its start, and puts it at the
    // front of the list.
    EXPECT_EQ(all[0].distance, 0);
}

TEST_F(QueriesTest, OverlapsListWhatTheShapeTouchesInTheOrderTheyCame) {
    Stack();
    // The sphere reaches from 2 to 6, into Low's top at 2.5 and High's underside at 5.5.
    EXPECT_THAT(Names(Physics::OverlapSphere(kTown + kUp * 4, 2)), ElementsAre("Low", "Middle", "High"));
    EXPECT_THAT(Names(Physics::OverlapSphere(kTown + kUp * 4, 2, Physics::kDefaultMask, Triggers::Ignore)),
                ElementsAre("Low", "High"));
    // Half sizes again: 0.6 reaches from 3.4 to 4.6 and misses both neighbours.
    EXPECT_THAT(Names(Physics::OverlapBox({kTown + kUp * 4.0f}, Vec3{0.6f, 0.6f, 0.6f})), ElementsAre("Middle"));
    // A long box reaches the prop above only when it is turned upright.
    const Vec3 longBox{0.6f, 0.6f, 1.6f};
    EXPECT_THAT(Names(Physics::OverlapBox({kTown + kUp * 4.0f}, longBox, kProps)), IsEmpty());
    // Turned by 90 degrees about x, the half length of 1.6 stands upright and reaches 5.6, just
    // past High's underside at 5.5; lying down, the box ends at 4.6.
    EXPECT_THAT(Names(Physics::OverlapBox({kTown + kUp * 4.0f, Quat::Euler({90, 0, 0})}, longBox, kProps)),
                ElementsAre("High"));
}

TEST_F(QueriesTest, ABodySweepsWithAllItsSolidCollidersAndPassesItsOwn) {
    Ground();
    Object& truck = Object::Create("Truck").At(kTown + kUp * 5);
    auto& body = truck.Add<Rigidbody>(1000);
    truck.Child("Cab").At({0, 0, 2}).Add<BoxCollider>(Vec3{2, 2, 1});
    truck.Child("Bed").At({0, -0.5f, -1}).Add<BoxCollider>(Vec3{2, 1, 3});
    // The sensor's top is at 2.5 and Mist begins at 2, so the two overlap from the start. If the
    // sensor took part in the sweep, Mist would not come out 1 m away.
    truck.Child("Sensor").At({0, -3, 0}).Add<BoxCollider>(Vec3{1, 1, 1}).SetTrigger(true);
    Crate("Wall", kTown + Vec3{0, 5, 6}, {4, 4, 1});
    Crate("Post", kTown + Vec3{0, 4, -5}, {1, 2, 1});
    Crate("Mist", kTown + Vec3{0, 2.5f, 0}).Get<BoxCollider>()->SetTrigger(true);

    const auto ahead = body.SweepTest(kForward, 10);
    ASSERT_TRUE(ahead);
    EXPECT_EQ(ahead->collider->object().name, "Wall");
    EXPECT_NEAR(ahead->distance, 3, 0.02f); // From the cab's front at 2.5 to the wall's face at 5.5.

    const auto behind = body.SweepTest(kBack, 10);
    ASSERT_TRUE(behind);
    EXPECT_EQ(behind->collider->object().name, "Post");
    EXPECT_NEAR(behind->distance, 2, 0.02f); // From the bed's back at -2.5 to the post's face at -4.5.

    // Its own trigger goes with it unseen; another it meets only when asked to.
    const auto down = body.SweepTestAll(kDown, 10);
    ASSERT_THAT(Names(down), ElementsAre("Ground"));
    // Cab and bed both end 4 m over the town, and the ground's top is at its height.
    EXPECT_NEAR(down[0].distance, 4, 0.02f);
    const auto downToTriggers = body.SweepTestAll(kDown, 10, Triggers::Include);
    ASSERT_THAT(Names(downToTriggers), ElementsAre("Mist", "Ground"));
    // Measured from the same undersides at 4 to Mist's top at 3.
    EXPECT_NEAR(downToTriggers[0].distance, 1, 0.02f);
}

} // namespace
} // namespace bw
