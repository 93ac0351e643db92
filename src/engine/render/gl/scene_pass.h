#pragma once

#include "engine/render/gl/batches.h"
#include "engine/render/renderer.h"
#include "engine/render/shot.h"

namespace bw::gl {

/// Draws shots: shadows, what is solid, the sky, decals, and last what is blended.
class ScenePass {
public:
    ScenePass(Programs& programs, Uploads& uploads, FrameStats& stats);

    void Draw(const Shot& shot, const Target& target);
    /// Copies a picture to the bound target of the same size, with its jagged edges blurred.
    void DrawSmoothed(const Target& picture);

private:
    void Prepare(const Shot& shot, const Batches& batches);
    void DrawShadows(const std::vector<Batch>& batches);
    void DrawSurfaces(const Shot& shot, const std::vector<Batch>& batches);
    void DrawSky(const Shot& shot);
    void DrawDecal(const Decal& decal, const View& view, const std::vector<Batch>& receivers);

    void UseMaterial(const Material& material, const Shader& shader, Programs::Variant variant);
    void BindTexture(int unit, const TexturePtr& texture);
    void DrawBatch(const Batch& batch);
    void CoverScreen();

    Programs& programs_;
    Uploads& uploads_;
    FrameStats& stats_;
    Buffer frameUniforms_;
    Buffer instances_;
    VertexArray noVertices_;
    std::optional<ShadowMap> shadowMap_;
};

} // namespace bw::gl
