/*
 * Builds small scenes, draws them without a display and judges the result by a few pixels, by the
 * share of differing pixels or by the number of draw calls. Scenes are made of objects with
 * components, and Picture draws what exists at that moment. Tests that create objects for each
 * case of a loop destroy them at once with DestroyNow; otherwise the next case would draw them as
 * well. Environment settings are changed before the Picture that should show them.
 */
#include "render_fixture.h"

#include "engine/modelling/model.h"
#include "engine/render/decal.h"
#include "engine/render/environment.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/prop_field.h"

namespace bw {
namespace {

constexpr Color kRed = Color::Hex(0xd03020), kGrey = Color::Hex(0x909090);
// Near 4346 neighbouring floats are about 0.0005 apart, against 0.0000005 near 4, so positions are
// much coarser out here.
constexpr Vec3 kTown{4346, 55, 2506};

class RenderPictureTest : public RenderTest {
protected:
    /// The pixel that shows a point of the world.
    static Color PixelAt(const TexturePtr& picture, const Camera& camera, Vec3 point) {
        const Vec3 screen = camera.WorldToScreenPoint(point);
        // Screen points count y from the bottom and picture rows from the top: y = 0.5 is row 89.
        return picture->Pixel(FloorToInt(screen.x), kHeight - 1 - FloorToInt(screen.y));
    }

    static Sun& AddSun(Vec3 direction) {
        Object& sun = Object::Create("Sun");
        sun.transform().SetRotation(Quat::Look(Normalized(direction)));
        return sun.Add<Sun>();
    }

    static Object& AddGround(Vec3 center, float size = 200) {
        Object& ground = Object::Create("Ground").At(center);
        ground.Add<MeshRenderer>(Cached("test ground", [](Model& m) { m.Panel(kZero, kUp, {1, 1}, kGrey); }));
        ground.transform().SetLocalScale(kOne * size);
        return ground;
    }

    /// Ground, a few boxes, one of them see-through, in the sun and under the sky, all under one root.
    Object& BuildYard() {
        Object& yard = AddGround(kZero, 300);
        for (int i = 0; i < 5; ++i) AddBox({float(i) * 2 - 4, 0.5f, 6 + float(i)}, kOne, kRed).SetParent(yard);
        Object& ghost = AddBox({0, 1, 3}, {1, 2, 1}, kWhite);
        ghost.Get<MeshRenderer>()->material = Material::Make(Shader::SeeThrough(), Color::Hex(0x3070ff));
        ghost.SetParent(yard);
        // The sun and the sky stay outside the root, so moving the yard leaves them as they are.
        AddSun({0.4f, -0.7f, 0.5f});
        Object::Create("Sky").Add<Sky>();
        return yard;
    }
};

TEST_F(RenderPictureTest, SameSceneGivesSamePictureTwice) {
    BuildYard();
    AddCamera({2, 3, -4}, {0, 0.5f, 6});

    const TexturePtr first = Picture(), second = Picture();
    EXPECT_EQ(first->pixels, second->pixels);
    // A renderer that starts afresh holds nothing over from earlier pictures.
    Renderer other;
    other.Draw();
    EXPECT_EQ(other.ReadPicture()->pixels, first->pixels);
}

TEST_F(RenderPictureTest, TheTownFarFromTheOriginLooksAsItWouldAtTheOrigin) {
    Object& yard = BuildYard();
    Camera& camera = AddCamera({2, 3, -4}, {0, 0.5f, 6});
    const TexturePtr atOrigin = Picture();

    yard.transform().SetPosition(kTown);
    // Camera and yard move by the same offset, so their places relative to each other are
    // unchanged and the picture should be too.
    camera.transform().SetPosition(camera.transform().position() + kTown);
    const TexturePtr inTown = Picture();
    // Only the shadow map's texels, which are fixed in the world, may fall a little differently.
    EXPECT_LT(ShareDiffering(*atOrigin, *inTown, 0.05f), 0.02f);
}

TEST_F(RenderPictureTest, CamerasShowOnlyTheirLayersWithinTheirDistances) {
    constexpr Layer kProps{5};
    struct Case {
        const char* what;
        bool inMask;
        float cullDistance; ///< Of the props' layer; 0 is none.
        bool drawn;
    } cases[]{
        {"on a layer that the camera shows", true, 0, true},
        {"on a layer that it leaves out", false, 0, false},
        {"beyond its layer's distance", true, 6, false},
        {"within its layer's distance", true, 12, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Camera& camera = AddCamera({0, 0, -10}, kZero);
        camera.background = Camera::Background::Color;
        camera.backgroundColor = kBlack;
        if (!test.inMask) camera.cullingMask = LayerMask::All().Without(kProps);
        // The box is centred 10 m from the camera, so a distance of 6 hides it and 12 does not.
        camera.layerCullDistances[kProps.index] = test.cullDistance;
        Object& box = AddBox(kZero, {2, 2, 2}, kRed, kProps);

        const Color middle = Middle(Picture());
        EXPECT_EQ(middle.r > middle.g + 0.2f, test.drawn) << middle.r << " " << middle.g;
        box.DestroyNow();
        camera.object().DestroyNow();
    }
}

TEST_F(RenderPictureTest, AnOrthographicCameraShowsThingsAtTheirSizeAtAnyDistance) {
    for (const float distance : {4.0f, 40.0f}) {
        SCOPED_TRACE(distance);
        Camera& camera = AddCamera({0, 0, -distance}, kZero);
        camera.orthographic = true;
        camera.orthographicSize = 1;
        camera.farClip = 100;
        camera.background = Camera::Background::Color;
        Object& box = AddBox(kZero, {1, 1, 1}, kRed);

        const TexturePtr picture = Picture();
        int redRows = 0;
        // Counted down the middle column: the box is 1 m of the 2 m view, so 45 of 90 rows, from 4
        // m as from 40 m.
        for (int y = 0; y < kHeight; ++y) redRows += picture->Pixel(kWidth / 2, y).r > 0.3f;
        // Half the height of the view, which is 2 m.
        EXPECT_NEAR(redRows, kHeight / 2.0, 2);
        box.DestroyNow();
        camera.object().DestroyNow();
    }
}

TEST_F(RenderPictureTest, EachKindOfVisualShowsWhereItIsAndNowhereElse) {
    constexpr Layer kGroundLayer{6};
    AddGround(kZero).SetLayer(kGroundLayer);
    AddSun({0.3f, -0.8f, 0.5f});
    Camera& camera = AddCamera({0, 10, 0}, kZero);
    // Looking straight down leaves no level direction to take the roll from, so the turn is given
    // outright.
    camera.transform().SetEuler({90, 0, 0});
    const TexturePtr before = Picture();

    struct Case {
        const char* what;
        std::function<void(Object&)> build;
        bool shows;
    } cases[]{
        {"a line",
         [](Object& o) {
             LineRenderer& line = o.Add<LineRenderer>();
             line.points = {{-1, 0.1f, 0}, {1, 0.1f, 0}};
             line.width = 0.4f;
             line.color = kRed;
         },
         true},
        {"particles",
         [](Object& o) {
             ParticleSystem& dirt = o.Add<ParticleSystem>();
             dirt.look = ParticleSystem::Look::Lump;
             dirt.color = kRed;
             // Without speed the lumps stay where they are emitted, in the middle, where the
             // picture is sampled.
             dirt.startSpeed = 0;
             dirt.startSize = 0.6f;
             dirt.Emit(20);
         },
         true},
        {"a ghost",
         [](Object& o) {
             o.Add<MeshRenderer>(Cached("test ghost", [](Model& m) { m.Box(kZero, kOne, kWhite); }),
                                 Material::Make(Shader::Ghost(), Color::Hex(0x40a0ff).WithAlpha(0.5f)));
         },
         true},
        {"a decal",
         [](Object& o) {
             // Turned to face down, the decal falls on the ground beneath the visual.
             Decal& decal = o.Turned({90, 0, 0}).Add<Decal>();
             decal.color = kRed;
             decal.size = {3, 3};
         },
         true},
        {"a decal that passes over the ground's layer",
         [&](Object& o) {
             Decal& decal = o.Turned({90, 0, 0}).Add<Decal>();
             decal.color = kRed;
             decal.size = {3, 3};
             // The ground is all there is to fall on, so leaving out its layer leaves nothing to
             // show.
             decal.ignoreLayers = kGroundLayer;
         },
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Object& visual = Object::Create("Visual").At({0, 1, 0});
        test.build(visual);
        const TexturePtr after = Picture();
        EXPECT_EQ(ColorDistance(Middle(after), Middle(before)) > 0.1f, test.shows);
        // A pixel near the corner, far from the visual, must keep its color, so a thing smeared
        // over the whole picture fails even where the middle is right.
        EXPECT_LT(ColorDistance(after->Pixel(4, 4), before->Pixel(4, 4)), 0.02f);
        visual.DestroyNow();
    }
}

TEST_F(RenderPictureTest, StackedCamerasDrawOverTheirBaseAndTargetsShowWhereTheOverlayPutsThem) {
    constexpr Layer kMarkers{3};
    constexpr Color kBlue = Color::Hex(0x2040e0), kGreen = Color::Hex(0x20d040);
    Camera& base = AddCamera({0, 0, -6}, kZero);
    base.background = Camera::Background::Color;
    base.backgroundColor = kBlue;
    // The red box is on the markers' layer, which the base leaves out, so red in the middle has to
    // come from the stacked camera.
    base.cullingMask = LayerMask::All().Without(kMarkers);
    Camera& above = AddCamera({0, 0, -6}, kZero);
    // AddCamera tags its cameras as the main one; clearing the tag leaves that role to the base.
    above.object().tag.clear();
    above.cullingMask = kMarkers;
    base.stack.push_back(above);
    AddBox(kZero, kOne, kRed, kMarkers);

    const TexturePtr stacked = Picture();
    EXPECT_GT(Middle(stacked).r, 0.5f);
    EXPECT_LT(ColorDistance(stacked->Pixel(2, 2), kBlue), 0.05f) << "The stacked camera drew its background";

    // A camera into a texture draws only while the overlay shows it.
    Camera& inset = AddCamera({100, 0, -6}, {100, 0, 0});
    inset.object().tag.clear();
    // The camera looks at an empty place 100 m to the side, so its picture is plain background.
    inset.background = Camera::Background::Color;
    inset.backgroundColor = kGreen;
    inset.target = Texture::RenderTarget(32, 32);
    Overlay overlay;
    // The rectangle covers columns 0 to 79: column 40 has to be green from the inset and column
    // 157 still blue from the base.
    overlay.AddRect({0, 0, kWidth / 2.0f, kHeight}, kWhite, inset.target);
    renderer().Draw(overlay);
    const TexturePtr withInset = renderer().ReadPicture();
    EXPECT_LT(ColorDistance(withInset->Pixel(kWidth / 4, kHeight / 2), kGreen), 0.05f);
    EXPECT_LT(ColorDistance(withInset->Pixel(kWidth - 3, 3), kBlue), 0.05f);
}

TEST_F(RenderPictureTest, TheSunCastsShadowsAboveTheLowestQuality) {
    // A tall post, whose shadow falls across the middle of a view straight down.
    AddGround(kZero);
    AddBox({-3, 3, 0}, {1, 6, 1}, kGrey);
    // The sun shines down at 45° towards +x, so the 6 m post at x = -3 throws its shadow to about
    // x = 3, over the origin; (0, 0, 5) lies beside it.
    AddSun({1, -1, 0});
    Camera& camera = AddCamera({0, 20, 0}, kZero);
    camera.transform().SetEuler({90, 0, 0});

    for (const int quality : {Environment::kLowQuality, Environment::kMediumQuality, Environment::kHighQuality}) {
        SCOPED_TRACE(quality);
        Environment::Current().qualityLevel = quality;
        const TexturePtr picture = Picture();
        const float shade = PixelAt(picture, camera, {0, 0, 0}).g, sunlit = PixelAt(picture, camera, {0, 0, 5}).g;
        if (quality == Environment::kLowQuality) EXPECT_NEAR(shade, sunlit, 0.01f);
        else EXPECT_LT(shade, sunlit - 0.1f);
    }
}

TEST_F(RenderPictureTest, FogTurnsFarThingsTowardsTheHorizon) {
    Camera& camera = AddCamera(kZero, kForward);
    camera.background = Camera::Background::Color;
    camera.farClip = 2000;
    const Color horizon = Environment::Current().horizonColor;
    for (const bool fog : {true, false}) {
        SCOPED_TRACE(fog);
        Environment::Current().fog = fog;
        // The same size in the picture, near and far.
        Object& box = AddBox({0, 0, 8}, {2, 2, 1}, kRed);
        const Color nearColor = Middle(Picture());
        box.transform().SetPosition({0, 0, 800});
        // 2 m at 8 m and 200 m at 800 m both span a quarter of the distance, so distance alone is
        // left to change the color.
        box.transform().SetLocalScale(kOne * 100);
        const Color farColor = Middle(Picture());
        if (fog) EXPECT_LT(ColorDistance(farColor, horizon), ColorDistance(nearColor, horizon) - 0.2f);
        else EXPECT_LT(ColorDistance(farColor, nearColor), 0.02f);
        box.DestroyNow();
    }
}

TEST_F(RenderPictureTest, SnowLiesOnlyOnWhatGathersIt) {
    Material& globals = Environment::Current().globals;
    globals.SetFloat("_SnowStrength", 1);
    globals.SetFloat("_SnowRange", 0.6f);
    globals.SetFloat("_SnowBorder", 0.2f);
    Camera& camera = AddCamera({0, 10, 0}, kZero);
    camera.transform().SetEuler({90, 0, 0});
    Object& box = AddBox(kZero, {3, 1, 3}, kRed);

    // Snow is on in both passes, and the material's flag alone decides. Bare red has about 0.19
    // green and 0.13 blue, so both above 0.7 means white on top.
    for (const bool gathers : {false, true}) {
        SCOPED_TRACE(gathers);
        box.Get<MeshRenderer>()->OwnMaterial()->gathersSnow = gathers;
        const Color top = Middle(Picture());
        EXPECT_EQ(top.g > 0.7f && top.b > 0.7f, gathers) << top.r << " " << top.g << " " << top.b;
    }
}

TEST_F(RenderPictureTest, ManyThingsOfOneMeshAndMaterialCostNoMoreDrawCalls) {
    AddGround(kZero);
    AddSun({0.3f, -0.8f, 0.5f});
    AddCamera({0, 30, -40}, kZero);
    const auto drawCallsWith = [&](int boxes, int props) {
        Object& things = Object::Create("Things");
        for (int i = 0; i < boxes; ++i) {
            const int row = i / 20, column = i % 20;
            // Colors repeat after seven boxes, so 4 boxes have four colors and 400 have seven;
            // differing colors must not cost draw calls either.
            AddBox({float(column) * 3 - 30, 0.5f, float(row) * 3}, kOne, Color::Hex(0x102030 * (i % 7 + 1)))
                .SetParent(things);
        }
        PropField& field = things.Add<PropField>();
        for (const float size : {1.0f, 2.0f}) {
            const MeshPtr mesh =
                Cached(MeshKey("test prop", size), [&](Model& m) { m.Box(kUp * size / 2, kOne * size, kGrey); });
            const int kind = field.AddKind({.levels = {{mesh, 100}}});
            for (int i = 0; i < props; ++i) {
                // Centers a row on x = 0: 10 props take columns -5 to 4, and 1000 take -25 to 24
                // in 20 rows.
                const int row = i / 50, column = i % 50 - std::min(props, 50) / 2;
                field.Place(kind, {float(column) * 4, 0, float(row) * 4}, float(i));
            }
        }
        Picture();
        // Picture has already put the counts into lastStats, so the things can go before the
        // result is returned, and the next call starts without them.
        things.DestroyNow();
        return lastStats.drawCalls;
    };
    // Props are placed for each of two sizes, so this holds 400 boxes and 2000 props against 4 and
    // 20.
    EXPECT_EQ(drawCallsWith(400, 1000), drawCallsWith(4, 10));
}

} // namespace
} // namespace bw
