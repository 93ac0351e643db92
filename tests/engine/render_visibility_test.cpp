/*
 * Asks cameras, renderers, detail groups and the draw list what they would show, without drawing a
 * picture. Objects are placed relative to a point far from the origin, most tests with a camera
 * there that looks along +z, and are then moved, hidden or put on other layers. isVisible depends
 * on the camera with the main tag, so tests that use it create one first. Detail groups add their
 * own condition to it by how large the group looks from that camera.
 */
#include "engine/modelling/model.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace bw {
namespace {

constexpr Vec3 kTown{4346, 55, 2506};

class RenderVisibilityTest : public EngineTest {
protected:
    /// At the town, looking along +z.
    Camera& AddCamera() {
        Camera& camera = Object::Create("Camera").Tagged(Camera::kMainTag).At(kTown).Add<Camera>();
        camera.farClip = 500;
        return camera;
    }

    static MeshPtr Cube() {
        return Cached("visibility cube", [](Model& m) { m.Box(kZero, kOne, kWhite, Model::kSharp); });
    }
    static MeshRenderer& AddCube(Vec3 offset) {
        return Object::Create("Cube").At(kTown + offset).Add<MeshRenderer>(Cube());
    }
};

TEST_F(RenderVisibilityTest, TheFrustumTellsWhatACameraSees) {
    Camera& camera = AddCamera();
    struct Case {
        const char* what;
        Vec3 offset;
        float radius;
        bool perspective, orthographic;
    } cases[]{
        {"ahead", {0, 0, 20}, 0, true, true},
        {"behind", {0, 0, -20}, 0, false, false},
        {"nearer than the near plane", {0, 0, 0.1f}, 0, false, false},
        {"beyond the far plane", {0, 0, 600}, 0, false, false},
        {"far out to the side, near by", {30, 0, 5}, 0, false, false},
        {"far out to the side, far away", {30, 0, 200}, 0, true, false},
        {"out to the side, but large enough to reach in", {30, 0, 5}, 28, true, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Set again for each case because the pass before left the camera orthographic.
        camera.orthographic = false;
        EXPECT_EQ(camera.Sees(kTown + test.offset, test.radius), test.perspective);
        EXPECT_EQ(camera.Sees(Bounds{kTown + test.offset, kOne * test.radius}), test.perspective);
        camera.orthographic = true;
        // The view now reaches 10 m up and down at any distance, so a point 30 m to the side stays
        // out near and far, while a radius of 28 reaches in to 2 m from the axis.
        camera.orthographicSize = 10;
        EXPECT_EQ(camera.Sees(kTown + test.offset, test.radius), test.orthographic);
    }
}

TEST_F(RenderVisibilityTest, ARendererIsVisibleWhenShownOnALayerThatTheMainCameraSees) {
    Camera& camera = AddCamera();
    MeshRenderer& cube = AddCube({0, 0, 10});
    EXPECT_TRUE(cube.isVisible());

    cube.SetEnabled(false);
    EXPECT_FALSE(cube.isVisible());
    cube.SetEnabled(true);
    cube.object().SetLayer(Layer{7});
    camera.cullingMask = LayerMask::All().Without(Layer{7});
    EXPECT_FALSE(cube.isVisible());
    // The mask is put back before the cube goes behind the camera, so its place is the one reason
    // left for hiding it.
    camera.cullingMask = LayerMask::All();
    cube.transform().SetPosition(kTown + Vec3{0, 0, -10});
    EXPECT_FALSE(cube.isVisible());
    // The cube is put back in view after this, so the missing camera alone hides it.
    camera.object().SetActive(false);
    cube.transform().SetPosition(kTown + Vec3{0, 0, 10});
    EXPECT_FALSE(cube.isVisible()) << "There is no main camera";
}

TEST_F(RenderVisibilityTest, ALevelOfDetailIsShownByHowLargeItsGroupLooks) {
    Camera& camera = AddCamera();
    Object& root = Object::Create("Thing").At(kTown + Vec3{0, 0, 5});
    MeshRenderer& fine = root.Child("Fine").Add<MeshRenderer>(Cube());
    MeshRenderer& coarse = root.Child("Coarse").Add<MeshRenderer>(Cube());
    LodGroup& group = root.Add<LodGroup>();
    // The numbers are the sizes down to which a level is shown. At 2 m the group looks larger than
    // 0.3, at 10 m it lies between 0.3 and 0.02, and at 200 m it is under both, which gives index
    // 2, one past the last level, and nothing is shown.
    group.SetLevels({{0.3f, {fine}}, {0.02f, {coarse}}});

    struct Case {
        float distance;
        int level;
        bool fineShown, coarseShown;
    } cases[]{{2, 0, true, false}, {10, 1, false, true}, {200, 2, false, false}};
    for (const Case& test : cases) {
        SCOPED_TRACE(test.distance);
        root.transform().SetPosition(kTown + Vec3{0, 0, test.distance});
        EXPECT_EQ(group.LevelFor(camera.view()), test.level);
        EXPECT_EQ(fine.isVisible(), test.fineShown);
        EXPECT_EQ(coarse.isVisible(), test.coarseShown);
    }
    // A group that is switched off leaves every level shown.
    group.SetEnabled(false);
    EXPECT_TRUE(fine.isVisible());
    EXPECT_TRUE(coarse.isVisible());
}

TEST_F(RenderVisibilityTest, ACoarseLevelStandsInForEveryPartAtADistance) {
    // The camera goes unnamed but is needed: without a main camera isVisible is false for the
    // parts and the twins alike.
    AddCamera();
    Object& machine = Object::Create("Machine").At(kTown + Vec3{0, 0, 4});
    const MeshPtr ball = Cached("visibility ball", [](Model& m) { m.Sphere(kZero, 0.5f, kWhite, 24); });
    MeshRenderer& body = machine.Add<MeshRenderer>(ball);
    MeshRenderer& arm = machine.Child("Arm").At({0, 1, 0}).Add<MeshRenderer>(ball);
    arm.paint = Color::Hex(0xff8000);
    LodGroup& group = AddCoarseLevel(machine, 0.3f, 0.2f, 0.01f);

    ASSERT_EQ(group.levels().size(), 2u);
    const RefList<MeshRenderer>& twins = group.levels()[1].renderers;
    ASSERT_EQ(twins.size(), 2u);
    EXPECT_EQ(&twins[1]->object(), &arm.object()) << "A twin moves with its part";
    EXPECT_EQ(twins[1]->paint, arm.paint);
    EXPECT_LT(twins[0]->mesh->triangleCount(), body.mesh->triangleCount() / 2);
    EXPECT_EQ(twins[0]->mesh, twins[1]->mesh) << "Alike meshes are simplified once";

    EXPECT_TRUE(body.isVisible() && arm.isVisible());
    EXPECT_FALSE(twins[0]->isVisible() || twins[1]->isVisible());
    // From 4 m to 40 m the group passes from level 0 to level 1, and the parts and their twins
    // change places together.
    machine.transform().SetPosition(kTown + Vec3{0, 0, 40});
    EXPECT_FALSE(body.isVisible() || arm.isVisible());
    EXPECT_TRUE(twins[0]->isVisible() && twins[1]->isVisible());
}

TEST_F(RenderVisibilityTest, AThinPartHasNoCoarseTwinAndATwinDrawnByHandTakesThePlaceOfSimplifying) {
    Object& machine = Object::Create("Machine").At(kTown);
    const MeshPtr ball = Cached("visibility ball", [](Model& m) { m.Sphere(kZero, 0.5f, kWhite, 24); });
    const MeshPtr rod = Cached("visibility rod", [](Model& m) { m.Cylinder(kZero, kUp * 2, 0.05f, kWhite, 12); });
    const MeshPtr wheel = Cached("visibility wheel", [](Model& m) { m.Cylinder(kZero, kRight, 0.5f, kWhite, 24); });
    const MeshPtr drawn = Cached("visibility drawn wheel", [](Model& m) { m.Cylinder(kZero, kRight, 0.5f, kWhite, 6); });
    // Has to come before AddCoarseLevel, which then takes this mesh for the wheel instead of
    // simplifying it.
    SetCoarseTwin(*wheel, drawn);
    machine.Add<MeshRenderer>(ball);
    machine.Child("Ram").Add<MeshRenderer>(rod);
    machine.Child("Wheel").Add<MeshRenderer>(wheel);
    const LodGroup& group = AddCoarseLevel(machine, 0.3f, 0.2f, 0.01f);

    EXPECT_EQ(group.levels()[0].renderers.size(), 3u);
    const RefList<MeshRenderer>& twins = group.levels()[1].renderers;
    ASSERT_EQ(twins.size(), 2u) << "the ram is under a pixel thick where the coarse level shows";
    // The skipped ram leaves no gap in the list: the ball's twin is first and the wheel's second.
    EXPECT_EQ(twins[1]->mesh, drawn);
}

TEST_F(RenderVisibilityTest, OnlyWhatFallsOnTheShadowMapThrowsAShadow) {
    const View view{.pose = {kTown, {}}, .farClip = 500};
    // The light moves 0.5 m along +z for each metre down, and not at all along x.
    const Vec3 sun = Normalized(Vec3{0, -1, 0.5f});
    // A square 20 m to each side of a point 10 m ahead.
    DrawList list(view, kTown + Vec3{0, 0, 10}, 20, sun);
    const MeshPtr cube = Cached("visibility cube", [](Model& m) { m.Box(kZero, kOne, kWhite, Model::kSharp); });
    struct Case {
        const char* what;
        Vec3 offset;
        bool throws;
    } cases[]{
        {"on the square", {5, 0, 12}, true},
        {"beside the square, though in view and near", {28, 0, 25}, false},
        {"a load hanging over the square", {0, 8, 20}, true},
    };
    // The load hangs 8 m up at z = 20, so its shadow lands at z = 24, within the square's -10 to
    // 30. At x = 28 nothing brings the shadow back inside 20.
    for (const Case& test : cases) {
        // Not shown to the camera, so the shadow is the one reason for the list to keep it.
        list.Add({.mesh = cube, .material = Material::Default().get(), .frame = Affine::Of(kTown + test.offset),
                  .shown = false});
        EXPECT_EQ(list.items().size() == 1, test.throws) << test.what;
        list = DrawList(view, kTown + Vec3{0, 0, 10}, 20, sun);
    }
}

} // namespace
} // namespace bw
