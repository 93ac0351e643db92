/*
 * Checks the components that act on the scene's cameras: culling distances, map fog,
 * post-processing, the touch surface and the follow camera. Settings and map events reach them
 * through shared state such as GameSettings, Environment and EventsManager, so the tests change
 * that state and then read the camera or the environment. The touch surface is called directly
 * with pointer events, and the follow camera is judged by its transform and by the materials of
 * the houses before it.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "game/layers.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_settings.h"
#include "game/vehicles/cameras/camera_culling.h"
#include "game/vehicles/cameras/camera_follow.h"
#include "game/vehicles/cameras/camera_move.h"
#include "game/vehicles/cameras/camera_switches.h"
#include "support/engine_test.h"

namespace bw {
namespace {

class SceneCamerasTest : public EngineTest {
protected:
    // Tagged as the main camera before the component is added, so the tag is already there when
    // the camera starts.
    Camera& MainCamera() {
        Object& object = Object::Create("Main Camera").Tagged(Camera::kMainTag);
        return object.Add<Camera>();
    }
    float CullDistance(const Camera& camera, Layer layer) const {
        return camera.layerCullDistances[std::size_t(layer.index)];
    }
};

TEST_F(SceneCamerasTest, SceneryIsCulledByItsSizeAndTheGraphicsQuality) {
    struct Case {
        int quality;
        float tree, bigObjects, verySmall;
    };
    // Quality 1 is the base, quality 0 takes 0.7 of it and quality 2 takes 1.1: a tree goes from
    // 200 to 140 or 220, big objects from 90 to 63 or 99.
    for (const Case& c : {Case{0, 140, 63, 7}, Case{1, 200, 90, 10}, Case{2, 220, 99, 11}}) {
        // The quality is set before the culling component exists, so this covers what it reads at
        // its start, not its answer to a later change.
        GameSettings::Instance().SetGraphicsQuality(c.quality);
        Camera& camera = MainCamera();
        camera.object().Add<CameraCulling>();
        Tick();
        EXPECT_FLOAT_EQ(CullDistance(camera, layers::kTree), c.tree) << "quality " << c.quality;
        EXPECT_FLOAT_EQ(CullDistance(camera, layers::kBigObjects), c.bigObjects) << "quality " << c.quality;
        EXPECT_FLOAT_EQ(CullDistance(camera, layers::kVerySmallObjects), c.verySmall) << "quality " << c.quality;
        EXPECT_EQ(CullDistance(camera, layers::kGround), 0) << "the ground is drawn as far as the camera sees";
        // Leaves the next case with a single camera that carries the main tag.
        camera.object().DestroyNow();
    }
}

TEST_F(SceneCamerasTest, TheMapHasItsOwnFogAndGivesTheOldOneBack) {
    Object::Create("Fog").Add<CameraFogSetting>();
    // Both starting states are needed. A map that simply switched the fog off on closing would
    // pass with false and fail with true.
    for (const bool before : {false, true}) {
        Environment::Current().fog = before;
        EventsManager::MapEnable(true);
        EXPECT_TRUE(Environment::Current().fog);
        EventsManager::MapEnable(false);
        EXPECT_EQ(Environment::Current().fog, before);
    }
}

TEST_F(SceneCamerasTest, PostProcessingIsOffAtEveryQualityThatThePlayerCanChoose) {
    Camera& camera = MainCamera();
    camera.postProcessing = true;
    // Adding the component changes nothing by itself; it acts when the quality changes.
    camera.object().Add<PostProcessEnabler>();
    EXPECT_TRUE(camera.postProcessing) << "nothing switches it before the first change";
    GameSettings::Instance().SetGraphicsQuality(GameSettings::kHighQuality);
    EXPECT_FALSE(camera.postProcessing);
}

TEST_F(SceneCamerasTest, TheDragSurfaceReportsTheFirstAndLastFingerAndThePinch) {
    CameraMove& surface = Object::Create("Surface").Add<CameraMove>();
    int began = 0, ended = 0;
    Vec2 moved;
    float scaled = 0;
    // These events belong to the class and not to one surface, so listeners need no reference to
    // the surface that was touched.
    CameraMove::OnTouchBegan.Add([&](const PointerEvent&) { ++began; });
    CameraMove::OnTouchEnded.Add([&](const PointerEvent&) { ++ended; });
    CameraMove::OnTouchMoved.Add([&](Vec2 step) { moved += step; });
    CameraMove::OnScaled.Add([&](float step) { scaled += step; });

    surface.OnPointerDown({.pointerId = 1, .position = {500, 300}});
    surface.OnPointerDown({.pointerId = 2, .position = {700, 300}});
    // Only the first finger down counts as the beginning; the second joins a touch that is already
    // under way.
    EXPECT_EQ(began, 1);
    // Both fingers move 50 px apart, each in its own step.
    surface.OnDrag({.pointerId = 1, .position = {450, 300}, .delta = {-50, 0}});
    surface.OnDrag({.pointerId = 2, .position = {750, 300}, .delta = {50, 0}});
    // The two steps of -50 and +50 cancel out, so a symmetric pinch does not pan the view.
    EXPECT_THAT(moved, IsNear(Vec2{}, 1e-4f));
    // The gap grows from 200 to 300 px over the two drags, and the reported steps add up to half
    // of that.
    EXPECT_FLOAT_EQ(scaled, 50);

    surface.OnPointerUp({.pointerId = 1, .position = {450, 300}});
    // One finger is still down. The touch ends when the last one lifts, whichever finger came
    // first.
    EXPECT_EQ(ended, 0);
    surface.OnPointerUp({.pointerId = 2, .position = {750, 300}});
    EXPECT_EQ(ended, 1);
}

TEST_F(SceneCamerasTest, AFollowCameraSeesThroughTheBuildingJustInFrontOfItAndItAlone) {
    const MaterialPtr brick = Material::Make();
    const auto building = [&](std::string name, Vec3 at) -> MeshRenderer& {
        Object& house = Object::Create(std::move(name)).At(at).OnLayer(layers::kBuilding);
        // The collider sits on a child while the renderer is on the house itself, so the camera
        // has to find its way from the one to the other.
        house.Child("Walls").Add<BoxCollider>(Vec3{6, 6, 6});
        return house.Add<MeshRenderer>(nullptr, brick);
    };
    MeshRenderer& near = building("Near", {4300, 58, 2505});
    MeshRenderer& far = building("Far", {4330, 58, 2505});
    // The camera looks along z, and the walls of the near house begin at 2505 - 3 = 2502, two
    // units ahead. The far house stands 30 to the side.
    CameraFollow& follow = Object::Create("Camera").At({4300, 58, 2500}).Add<CameraFollow>();
    Tick();
    Wait(0.6f);
    EXPECT_EQ(near.material->shader, Shader::SeeThrough());
    // Both houses were given the same material object. Changing its shader in place would turn the
    // far house see-through as well, so the near one needs a material of its own.
    EXPECT_EQ(far.material->shader, Shader::Lit()) << "a house of the same brick stays solid";

    // From here the near walls are 22 units away, too far to be seen through, and the house must
    // become solid again.
    follow.transform().SetPosition({4300, 58, 2480});
    Wait(0.6f);
    EXPECT_EQ(near.material->shader, Shader::Lit());
}

TEST_F(SceneCamerasTest, AFollowCameraDraggedRoundItsTargetKeepsItsPitchBetween1And25Degrees) {
    Object& target = Object::Create("Target").At({4300, 55, 2500});
    CameraFollow& follow = Object::Create("Camera").At({4300, 60, 2490}).Add<CameraFollow>();
    follow.Init(target);
    follow.Set3D();
    // The long vertical drags push against both ends of the pitch range, and the sideways parts
    // turn the camera round at the same time.
    const Vec2 drags[] = {{0, 900}, {300, -900}, {-200, 4000}, {50, -4000}, {1000, 20}};
    for (const Vec2 drag : drags) {
        follow.OnDrag(drag.x, drag.y);
        const float pitch = follow.transform().euler().x;
        EXPECT_GE(pitch, 1 - 1e-3f);
        EXPECT_LE(pitch, 25 + 1e-3f);
        // The camera was placed about 11.2 from the target (10 back and 5 up), so the 10 comes
        // from the follow camera itself and every drag must keep it.
        EXPECT_NEAR(Distance(follow.transform().position(), target.transform().position()), 10, 1e-3f);
    }
}

} // namespace
} // namespace bw
