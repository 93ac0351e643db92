/*
 * Sets up a shared renderer for a suite and offers helpers that place a camera or a box, draw a
 * picture and compare pixels.
 */
#include "render_fixture.h"

#include "engine/modelling/model.h"
#include "engine/platform/screen.h"

#include <cstdlib>

namespace bw {

void RenderTest::SetUpTestSuite() {
    // Nothing newer than the game may rely on creeps in through the test machine's drivers.
    setenv("MESA_GLES_VERSION_OVERRIDE", "3.0", 1);
    // Created after the variable is set, since Mesa reads it when the graphics context comes up.
    renderer_ = new Renderer;
}

void RenderTest::TearDownTestSuite() {
    delete renderer_;
    renderer_ = nullptr;
}

RenderTest::RenderTest() { Screen::SetSize(kWidth, kHeight); }

Camera& RenderTest::AddCamera(Vec3 eye, Vec3 target) {
    Object& object = Object::Create("Camera").Tagged(Camera::kMainTag).At(eye);
    object.transform().LookAt(target);
    return object.Add<Camera>();
}

Object& RenderTest::AddBox(Vec3 center, Vec3 size, Color color, Layer layer) {
    // The key holds the size but no color: boxes of one size share a white mesh, and the color is
    // set on the renderer below.
    const MeshPtr box = Cached(MeshKey("test box", size), [&](Model& m) { m.Box(kZero, size, kWhite, Model::kSharp); });
    Object& object = Object::Create("Box").At(center).OnLayer(layer);
    object.Add<MeshRenderer>(box).color = color;
    return object;
}

TexturePtr RenderTest::Picture() {
    lastStats = renderer().Draw();
    return renderer().ReadPicture();
}

float ColorDistance(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b), std::abs(a.a - b.a)});
}

float ShareDiffering(const Texture& a, const Texture& b, float tolerance) {
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) differing += ColorDistance(a.Pixel(x, y), b.Pixel(x, y)) > tolerance;
    // With 160 x 90 pixels, 288 differing ones give 288 / 14400 = 0.02.
    return float(differing) / float(a.width() * a.height());
}

} // namespace bw
