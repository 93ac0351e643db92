/*
 * Takes site elements from the hook to the ghosts they fill. Ghosts are laid out first and the
 * step's Init follows; an element then finds its step on starting, and Lift gives it the list of
 * free ghosts that share its shape. While it hangs, each tick turns it, picks the nearest fitting
 * ghost and sets canSnapp and snappedTarget. Letting go of the hook either fills that ghost or
 * leaves the element loose. Later tests cover restoring a record, finishing the step, packed
 * elements and spawn places.
 */
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "game/construction/tasks/snappable_target.h"
#include "game/machines/loose/joint_connector.h"
#include "game/machines/loose/snappable_object.h"
#include "game/session/environment_configuration.h"
#include "game/session/records/plot_data.h"
#include "support/engine_test.h"

namespace bw {
namespace {

/// A panel of four vertices; `mark` is the texture coordinate of its middle vertex, which tells shapes apart.
MeshPtr Panel(std::string name, Vec2 mark = {}) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = std::move(name);
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    mesh->uvs = {{0, 0}, {1, 0}, mark, {0, 1}};
    mesh->triangles = {0, 1, 2, 0, 2, 3};
    return mesh;
}

/// A site step whose ghosts and elements the tests lay out, with a hook that holds the elements still.
class SnappingTest : public EngineTest {
protected:
    // Far from the world's origin, so positions in the checks are given relative to the site or as
    // full world coordinates.
    static constexpr Vec3 kSite{4500, 60, 2500};

    SnappingTest() : site(Object::Create("Walls").At(kSite)), step(site.Add<SnappableTarget>()) {
        Object& hookObject = Object::Create("Hook").At(kSite + Vec3{0, 10, 0});
        hookObject.Add<Rigidbody>(50).SetKinematic(true);
        hook = hookObject.Add<JointConnector>();
        Tick(); // The step starts before its ghosts and elements are laid out.
    }

    // Adds a ghost to the step's targets, in the order in which an element is later offered them.
    // The offset is local to the site. The shape hangs on a child, while the collider sits on the
    // ghost itself, where Solid looks for it.
    Object& Ghost(std::string name, const MeshPtr& shape, Vec3 offset, Quat rotation = {}) {
        Object& ghost = site.Child(std::move(name)).At(offset);
        ghost.transform().SetRotation(rotation);
        ghost.Child("Mesh").Add<MeshRenderer>(shape);
        ghost.Add<BoxCollider>();
        step.targets.push_back(ghost);
        return ghost;
    }

    /// An element lying 20 m from the site, with a kinematic lifting eye so that nothing but the test moves it.
    SnappableObject& Element(std::string name, const MeshPtr& shape) {
        Object& element = site.Child(std::move(name)).At({20, 0, 0});
        // Asleep until toConnect is set, so that the element starts with its eye already in place.
        element.SetActive(false);
        element.Child("Mesh").Add<MeshRenderer>(shape);
        auto& eye = element.Child("Eye").At({0, 1, 0}).Add<Rigidbody>(1);
        eye.SetKinematic(true);
        auto& snappable = element.Add<SnappableObject>();
        snappable.toConnect = eye;
        element.SetActive(true);
        step.snappableObjects.push_back(snappable);
        Tick(); // It finds its step when it starts.
        return snappable;
    }

    /// As a hook takes what touches it.
    void Lift(SnappableObject& element) {
        ASSERT_TRUE(hook->Connect(element, *element.toConnect));
        element.rc = hook;
    }

    // Places the element at an offset from the ghost in world axes, then ticks once so that its
    // readiness and rotation are worked out for the new place.
    void CarryTo(SnappableObject& element, const Object& ghost, Vec3 offset) {
        element.transform().SetPosition(ghost.transform().position() + offset);
        Tick();
    }

    // All three must hold: the ghost is active, it has a collider, and that collider is enabled. A
    // ghost can therefore be visible and still not be solid.
    static bool Solid(const Object& ghost) {
        const Ref<Collider> collider = ghost.Get<Collider>();
        return ghost.activeSelf() && collider && collider->enabled();
    }

    // Must stay declared before `step`, because members are initialised in this order and `step`
    // is made by adding a component to `site`.
    Object& site;
    SnappableTarget& step;
    Ref<JointConnector> hook;
};

TEST_F(SnappingTest, AnElementIsOfferedOnlyTheFreeGhostsOfItsOwnShape) {
    const MeshPtr wall = Panel("Wall");
    Object& left = Ghost("Left", wall, {-3, 0, 0});
    Ghost("Door", Panel("Door", {0.5f, 0.5f}), {0, 0, 0});
    // Another name and the same counts, but another mark: a different shape.
    Ghost("Window", Panel("Window", {0.25f, 0}), {3, 0, 0});
    // Another name, the same counts and the same mark: the same shape.
    Object& gable = Ghost("Gable", Panel("Gable"), {6, 0, 0});
    step.Init();

    SnappableObject& first = Element("Wall 1", wall);
    Lift(first);
    EXPECT_EQ(first.targetPostions, (RefList<Object>{left, gable}));
    EXPECT_TRUE(first.isActive);
    EXPECT_TRUE(first.used);

    // Fills the left ghost directly, without carrying the element there, so that only the gable is
    // left for the next wall.
    step.SnappedObject(first, left);
    hook->DisconnectAll();
    SnappableObject& second = Element("Wall 2", wall);
    Lift(second);
    EXPECT_EQ(second.targetPostions, (RefList<Object>{gable})) << "a filled ghost is not offered again";

    hook->DisconnectAll();
    SnappableObject& stranger = Element("Beam", Panel("Beam", {0.9f, 0.9f}));
    // Put right on a free ghost, so distance cannot be what keeps it from snapping; only its shape
    // can.
    stranger.transform().SetPosition(gable.transform().position());
    Lift(stranger);
    Tick(3);
    EXPECT_TRUE(stranger.targetPostions.empty());
    EXPECT_FALSE(stranger.isActive);
    EXPECT_FALSE(stranger.canSnapp) << "carried like any load, it never snaps";
}

TEST_F(SnappingTest, ReadinessComesInsideTheSnapDistanceAndGoesOnlyWellOutsideIt) {
    const MeshPtr wall = Panel("Wall");
    Object& ghost = Ghost("Wall", wall, {});
    step.Init();
    SnappableObject& element = Element("Wall", wall);
    Lift(element);

    // The order of the path matters, since the answer at 0.5 m depends on where the element came
    // from. Coming in, it is not ready at 0.49 and is at 0.47. Going out, it stays ready at 0.52
    // and loses it at 0.53, after which 0.5 is no longer enough. The gap keeps a swinging load
    // from flickering between the two states.
    const struct {
        float offset; ///< Metres from the ghost.
        bool ready;
    } path[]{{3, false},    {0.49f, false}, {0.47f, true}, {0.5f, true},
             {0.52f, true}, {0.53f, false}, {0.5f, false}, {0.2f, true}};
    for (const auto& at : path) {
        CarryTo(element, ghost, {at.offset, 0, 0});
        EXPECT_EQ(element.canSnapp, at.ready) << at.offset << " m away";
        EXPECT_EQ(element.snappedTarget == Ref<Object>(ghost), at.ready) << at.offset << " m away";
    }
}

TEST_F(SnappingTest, AGuidedElementTurnsSmoothlyAndTakesTheExactRotationAtTheEnd) {
    const MeshPtr wall = Panel("Wall");
    // The ghost is turned by 90 degrees, so an element that merely went back to no rotation would
    // fail.
    Object& ghost = Ghost("Wall", wall, {}, Quat::Yaw(90));
    step.Init();
    SnappableObject& element = Element("Wall", wall);
    Lift(element);

    // One tick finishes a turn of 2 degrees even 2 m away. From 40 degrees at 4 m it makes only
    // part of the turn, while at the ghost itself it takes the whole rotation at once.
    const struct {
        float fromDegrees, distance;
        bool exact;
    } cases[]{{2, 2, true}, {40, 4, false}, {40, 0, true}};
    for (const auto& test : cases) {
        element.transform().SetRotation(Quat::Yaw(90 + test.fromDegrees));
        CarryTo(element, ghost, {test.distance, 0, 0});
        const float left = Angle(element.transform().rotation(), ghost.transform().rotation());
        if (test.exact) EXPECT_NEAR(left, 0, 0.01f) << test.fromDegrees << " degrees at " << test.distance << " m";
        else EXPECT_TRUE(left > 0.5f && left < test.fromDegrees) << left << " degrees left";
    }
}

TEST_F(SnappingTest, AGuidedElementTurnsAboutThePointWhereItHangs) {
    // Turned about its foot, a tilted element would throw its eye metres off the hook, which yanks it back.
    const MeshPtr wall = Panel("Wall");
    Object& ghost = Ghost("Wall", wall, {});
    step.Init();
    SnappableObject& element = Element("Wall", wall);
    Lift(element);
    // One tilt large enough to take several ticks and one small enough to be finished in a single
    // step, so that both ways of turning are held to the same point.
    for (const float tilt : {40.f, 2.f}) {
        element.transform().SetPose({ghost.transform().position() + Vec3{3, 0, 0}, Quat::Euler({tilt, 0, 0})});
        // Read after the tilted pose is set and before the tick, so that it is the point the turn
        // has to leave in place. The eye may move by less than a millimetre, which means the
        // element's own position shifts to make up for the turn.
        const Vec3 hung = element.toConnect->transform().position();
        Tick();
        EXPECT_LT(Angle(element.transform().rotation(), ghost.transform().rotation()), tilt) << "it turns";
        EXPECT_LT(Distance(element.toConnect->transform().position(), hung), 0.001f) << tilt << " degrees";
    }
}

TEST_F(SnappingTest, AnElementThatStillLiesOnTheGroundIsNotTurnedAboutItsEye) {
    // A column hooked by its top as it lies beside its ghost: turned upright about its eye there, its foot would be
    // driven into the ground, which throws it off the hook. The lifting turns it.
    constexpr float kLong = 6, kThick = 0.4f;
    const MeshPtr shape = Panel("Column");
    Ghost("Column", shape, {});
    step.Init();
    // The box is 1 m thick with its middle half a metre down, so its top face is exactly at the
    // site's height.
    Object::Create("Ground").At(kSite + Vec3{0, -0.5f, 0}).Add<BoxCollider>(Vec3{20, 1, 20});
    const Quat lying = Quat::Euler({0, 0, 90});
    // Half the thickness above the ground, 0.2 m, which lets the lying column touch it along its
    // side.
    Object& column = site.Child("Lying column").At({3, kThick / 2, 0});
    column.transform().SetRotation(lying);
    column.SetActive(false);
    column.Child("Mesh").Add<MeshRenderer>(shape);
    // The origin is the foot: the collider reaches from there to the top at 6 m, and the eye sits
    // at 6.3 m.
    column.Add<BoxCollider>(Vec3{kThick, kLong, kThick}, Vec3{0, kLong / 2, 0});
    auto& body = column.Add<Rigidbody>(600);
    auto& eye = column.Child("Eye").At({0, kLong + 0.3f, 0}).Add<Rigidbody>(30);
    // The eye here is a moving body fixed to the column, not a kinematic one as in Element, so
    // contacts with the ground can really push the column about.
    eye.object().Add<FixedJoint>().SetConnectedBody(body);
    auto& element = column.Add<SnappableObject>();
    element.toConnect = eye;
    column.SetActive(true);
    step.snappableObjects.push_back(element);
    Tick();
    Lift(element);
    ASSERT_TRUE(element.isActive) << "guided towards its ghost, 3 m off";

    // Keeps the lowest point over all 60 ticks, not just the last, because a foot that dips into
    // the ground may be pushed out again before the end. It starts at about the ground's height,
    // 0.2 - 0.2, and may sink by 5 cm.
    float lowest = kInfinity;
    for (int tick = 0; tick < 60; ++tick) {
        Tick();
        lowest = std::min(lowest, column.transform().position().y - kThick / 2);
    }
    EXPECT_LT(Angle(column.transform().rotation(), lying), 5) << "it still lies as it lay";
    EXPECT_GT(lowest, kSite.y - 0.05f) << "its foot stays out of the ground";

    // Standing on its foot beside its ghost, it is still turned about the vertical, which keeps it on its foot.
    constexpr float kOff = 20; // Degrees.
    // A centimetre above the ground, so that the column does not begin inside it.
    column.transform().SetPose({kSite + Vec3{3, 0.01f, 0}, Quat::Yaw(kOff)});
    // Takes away the speed left over from the first half, which would otherwise tip the standing
    // column.
    body.Stop();
    Tick(30);
    // Half the way in 30 ticks is enough: from 20 degrees it has to come below 10.
    EXPECT_LT(Angle(column.transform().rotation(), Quat{}), kOff / 2) << "turned towards its ghost";
    EXPECT_LT(Angle(column.transform().up(), kUp), 3) << "and still upright";
}

TEST_F(SnappingTest, ReleasedWhileReadyTheElementBecomesItsGhostAndTheHookIsFree) {
    const MeshPtr wall = Panel("Wall");
    Object& ghost = Ghost("Wall", wall, {});
    // A second ghost that stays empty, so that filling the first gives 1 / 2 = 0.5 and not a
    // finished step.
    Ghost("Other", Panel("Other", {0.5f, 0.5f}), {4, 0, 0});
    step.Init();
    EXPECT_FALSE(Solid(ghost)) << "a ghost is not solid";
    SnappableObject& element = Element("Wall", wall);
    Lift(element);
    CarryTo(element, ghost, {0.1f, 0, 0});
    ASSERT_TRUE(element.canSnapp);

    // The hook's release is what snaps the element: the element disappears and its ghost turns
    // solid and white in its place.
    hook->DisconnectAll();
    EXPECT_FALSE(element.object().activeSelf());
    EXPECT_TRUE(Solid(ghost));
    EXPECT_EQ(ghost.GetInChildren<MeshRenderer>()->color, kWhite);
    EXPECT_TRUE(step.IsFilled(ghost));
    EXPECT_FLOAT_EQ(step.percentage, 0.5f);
    EXPECT_FALSE(hook->curDragableProduct);
    EXPECT_FALSE(hook->joint);
    EXPECT_FALSE(element.rc);
}

TEST_F(SnappingTest, ReleasedShortOfItsGhostTheElementIsLooseAgainAndTheGhostsPlain) {
    const MeshPtr wall = Panel("Wall");
    Object& ghost = Ghost("Wall", wall, {});
    step.Init();
    SnappableObject& element = Element("Wall", wall);
    Lift(element);
    // At 2 m the element is guided but not ready, so letting go must undo everything that the
    // lifting set up.
    CarryTo(element, ghost, {2, 0, 0});

    hook->DisconnectAll();
    EXPECT_TRUE(element.object().activeSelf());
    EXPECT_FALSE(step.IsFilled(ghost));
    EXPECT_FALSE(Solid(ghost));
    EXPECT_TRUE(element.targetPostions.empty());
    EXPECT_FALSE(element.isActive);
    EXPECT_FALSE(element.rc);
    EXPECT_EQ(step.connectedObjects, 0);
}

TEST_F(SnappingTest, ANearerFittingGhostTakesOverTheReadinessAndTheColours) {
    const MeshPtr wall = Panel("Wall");
    Object& first = Ghost("First", wall, {});
    // Only 0.4 m apart, so one element can be inside the snap distance of both at once.
    Object& second = Ghost("Second", wall, {0.4f, 0, 0});
    Object& other = Ghost("Other", Panel("Other", {0.5f, 0.5f}), {3, 0, 0});
    step.Init();
    const EnvironmentConfiguration& look = EnvironmentConfiguration::Current();
    const auto colour = [](const Object& ghost) { return ghost.GetInChildren<MeshRenderer>()->color; };
    SnappableObject& element = Element("Wall", wall);
    Lift(element);
    EXPECT_FALSE(other.activeSelf()) << "a ghost of another shape is out of sight while the element is carried";

    // Here 0.1 m from the first ghost and 0.3 m from the second: both are near enough, and the
    // nearer one wins.
    CarryTo(element, first, {0.1f, 0, 0});
    ASSERT_EQ(element.snappedTarget, Ref<Object>(first));
    EXPECT_EQ(colour(first), look.snappTargetObjectColor);
    EXPECT_EQ(colour(second), look.targetObjectColor);

    // At 0.35 m from the first ghost it would still be ready for that one, but the second is now
    // 0.05 m away and takes over without the element having to leave first.
    CarryTo(element, second, {-0.05f, 0, 0});
    EXPECT_TRUE(element.canSnapp);
    EXPECT_EQ(element.snappedTarget, Ref<Object>(second));
    EXPECT_EQ(colour(first), look.targetObjectColor);
    EXPECT_EQ(colour(second), look.snappTargetObjectColor);

    hook->DisconnectAll();
    // The release brings the hidden ghost back, gives the unfilled one its plain colour and fills
    // the second.
    EXPECT_TRUE(other.activeSelf());
    EXPECT_EQ(colour(first), look.unsnappedObjectColor);
    EXPECT_TRUE(Solid(second));
}

TEST_F(SnappingTest, AGhostFilledFromAnotherHookIsPassedOver) {
    const MeshPtr wall = Panel("Wall");
    Object& near = Ghost("Near", wall, {});
    Object& far = Ghost("Far", wall, {0.3f, 0, 0});
    step.Init();
    SnappableObject& element = Element("Wall", wall);
    Lift(element);
    ASSERT_EQ(element.targetPostions.size(), 2u);

    // The list of targets was made at lifting and still names this ghost, so being filled has to
    // be checked again while the element is carried.
    step.SnappedObject(Element("Other", wall), near);
    // Exactly on the filled ghost, yet the free one 0.3 m away is chosen.
    CarryTo(element, near, {});
    EXPECT_EQ(element.snappedTarget, Ref<Object>(far));
}

TEST_F(SnappingTest, ARestoreShowsTheFilledGhostsAndPutsTheLooseElementsBack) {
    const MeshPtr a = Panel("A"), b = Panel("B", {0.5f, 0.5f}), c = Panel("C", {0.1f, 0.7f});
    Object& ghostA = Ghost("GhostA", a, {});
    Object& ghostB = Ghost("GhostB", b, {2, 0, 0});
    Object& ghostC = Ghost("GhostC", c, {4, 0, 0});
    Element("PanelA", a);
    SnappableObject& panelB = Element("PanelB", b);
    SnappableObject& panelC = Element("PanelC", c);
    Tick();

    PlotData record;
    // Two lists of names: these are the ghosts to show, and `snappable` names the elements already
    // used up.
    record.visibleWalls = {"GhostA", "GhostB"};
    record.snappable = {"PanelA"};
    // The three unsnapped lists run in step by index, here C before B, the reverse of the order in
    // which the elements were made. Each entry must find its element by name.
    record.unsnapped = {"PanelC", "PanelB"};
    record.unsnappedPos = {{7000, 50, 2000}, {4600, 58, 2600}};
    record.unsnappedRot = {Quat::Yaw(10), Quat::Yaw(20)};
    step.LoadVariables(record);

    EXPECT_TRUE(ghostA.activeSelf());
    EXPECT_TRUE(ghostB.activeSelf());
    EXPECT_TRUE(Solid(ghostA)) << "paired with its element by the very mesh";
    // Counts both shown ghosts, although just one element is named as used.
    EXPECT_EQ(step.connectedObjects, 2);
    EXPECT_FALSE(step.snappableObjects[0]->object().activeSelf());
    EXPECT_THAT(panelB.transform().position(), IsNear(Vec3{4600, 58, 2600}, 1e-3f));
    // Clamped to (6000, 50, 2000), which is out of town; with no base it goes to the town's middle.
    EXPECT_THAT(panelC.transform().position(), IsNear(Vec3{4346, 57, 2506}, 1e-3f));

    step.Init();
    EXPECT_TRUE(Solid(ghostA)) << "starting a restored step keeps the filled ghosts solid";
    EXPECT_FALSE(Solid(ghostC));
}

TEST_F(SnappingTest, FinishingTakesTheCarriedElementOffItsHookAndHidesEveryGhost) {
    const MeshPtr wall = Panel("Wall");
    Object& ghost = Ghost("Wall", wall, {});
    Object& finished = site.Child("Finished").Hidden();
    step.finishedObject = finished;
    step.Init();
    SnappableObject& element = Element("Wall", wall);
    Lift(element);

    // Called while the element still hangs on the hook, so finishing has to release it first, and
    // that release normally shows ghosts again.
    step.Finish(false);
    EXPECT_FALSE(hook->curDragableProduct);
    EXPECT_FALSE(ghost.activeSelf()) << "the release must not show the ghosts again";
    EXPECT_FALSE(element.object().activeSelf());
    EXPECT_TRUE(finished.activeSelf());
    EXPECT_TRUE(step.finished);
}

TEST_F(SnappingTest, AStepThatStartsOnlyAfterItsInitKeepsItsGhostsAndElementsInSight) {
    Object& late = Object::Create("Late walls").At(kSite);
    late.SetActive(false);
    auto& lateStep = late.Add<SnappableTarget>();
    Object& ghost = late.Child("Ghost");
    Object& element = late.Child("Element");
    lateStep.targets = {ghost};
    lateStep.snappableObjects = {element.Add<SnappableObject>()};
    // Init runs while the object is asleep, the reverse of the fixture's order, where the step
    // starts first. The start that follows on the tick must not hide what is laid out.
    lateStep.Init();
    late.SetActive(true);
    Tick();
    EXPECT_TRUE(ghost.activeSelf());
    EXPECT_TRUE(element.activeSelf());
}

TEST_F(SnappingTest, APackedElementUnpacksOnlyWhileAHookHoldsIt) {
    Object& element = site.Child("Kit").At({20, 0, 0});
    element.SetActive(false);
    Object& packed = element.Child("Packed");
    Object& unpacked = element.Child("Unpacked");
    auto& kit = element.Add<PackedSnappableObject>();
    kit.packedMeshes = {packed};
    kit.unpackedMeshes = {unpacked};
    element.SetActive(true);
    Tick();

    // Only a hook unpacks the kit; the transport flag, as on a bed, leaves it packed. The lying
    // case skips OnConnect but still gets OnDisconnect, which has to do no harm to a kit that was
    // never connected.
    const struct {
        const char* what;
        bool transport, shown;
    } cases[]{{"lying", false, false}, {"on a bed", true, false}, {"on a hook", false, true}};
    for (const auto& test : cases) {
        if (std::string_view(test.what) != "lying") kit.OnConnect(test.transport);
        EXPECT_EQ(unpacked.activeSelf(), test.shown) << test.what;
        // The two looks exclude each other: exactly one of them is active.
        EXPECT_NE(packed.activeSelf(), test.shown) << test.what;
        kit.OnDisconnect();
        EXPECT_FALSE(unpacked.activeSelf()) << "put down after being " << test.what;
    }
}

TEST_F(SnappingTest, SpawnLocationsTakeAsManyElementsAsThereArePlaces) {
    auto& relocate = site.Add<RelocateSnappableElements>();
    for (int i = 0; i < 3; ++i)
        relocate.spawnLocations.push_back(site.Child("Spot").At({0, 0, float(10 + i)}).transform());
    RefList<SnappableObject> elements;
    for (int i = 0; i < 5; ++i) elements.push_back(Element("Part", Panel("Part")));
    relocate.SetSnappablesPosition(elements);
    for (int i = 0; i < 5; ++i) {
        const bool placed = i < 3;
        // The first three elements take the places at 10, 11 and 12 in order. The other two are
        // compared with 13 and 14, where no place exists, and must not be there.
        EXPECT_EQ(Distance(elements[i]->transform().position(), kSite + Vec3{0, 0, float(10 + i)}) < 1e-3f, placed)
            << i;
    }
    relocate.SetSnappablesPosition({elements[0]}); // More places than elements leaves the rest empty.
}

} // namespace
} // namespace bw
