#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "support/engine_test.h"

namespace bw {

/// A running engine with a renderer that draws small pictures with no display. The renderer is shared by the tests of
/// a suite, as the game shares one across scenes.
class RenderTest : public EngineTest {
protected:
    static constexpr int kWidth = 160, kHeight = 90;

    static void SetUpTestSuite();
    static void TearDownTestSuite();
    RenderTest();

    /// Looks from `eye` at `target`, tagged as the main camera.
    Camera& AddCamera(Vec3 eye, Vec3 target);
    Object& AddBox(Vec3 center, Vec3 size, Color color, Layer layer = kDefaultLayer);
    /// Draws every camera and reads the picture back.
    TexturePtr Picture();
    /// Of the picture's middle.
    Color Middle(const TexturePtr& picture) const { return picture->Pixel(kWidth / 2, kHeight / 2); }

    static Renderer& renderer() { return *renderer_; }
    FrameStats lastStats;

private:
    static inline Renderer* renderer_ = nullptr;
};

/// The largest difference of any channel, in 0..1.
float ColorDistance(Color a, Color b);
/// The share of pixels of two pictures of one size in which some channel differs by more than `tolerance`.
float ShareDiffering(const Texture& a, const Texture& b, float tolerance);

} // namespace bw
