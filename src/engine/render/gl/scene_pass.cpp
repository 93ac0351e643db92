/*
 * Turns a shot into GL calls: Batches sorts its draw list, Prepare uploads the frame's uniforms
 * and all instances, and the passes then draw from those shared buffers. A pass puts a program in
 * use, sets its uniforms and textures, and calls DrawBatch for meshes or CoverScreen for
 * full-screen effects. Prepare has to come before the other steps of a shot, as it makes the
 * shadow map and sets the depth state they assume. Between calls kMainUnit stays the active
 * texture unit.
 */
#include "engine/render/gl/scene_pass.h"

#include "engine/render/decal.h"
#include "engine/render/environment.h"
#include "engine/render/gl/frame_uniforms.h"

#include <glm/gtc/type_ptr.hpp>

namespace bw::gl {
namespace {

constexpr int kShadowMapSize = 2048, kFineShadowMapSize = 4096;

// A positive bias pulls surfaces towards the viewer: 2 gives a factor of -0.5 and -8 units. Zero
// turns the offset off.
void SetDepthBias(float bias) {
    SetEnabled(GL_POLYGON_OFFSET_FILL, bias != 0);
    glPolygonOffset(-bias * 0.25f, -bias * 4);
}

// Colours come in with straight alpha but add up premultiplied in the target, so alpha needs its
// own factors: it is added whole instead of being multiplied by itself. Blended surfaces are still
// depth tested but write no depth, so they do not hide each other.
void SetBlending(bool blending) {
    SetEnabled(GL_BLEND, blending);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(!blending);
}

// With no background the colours already in the target are kept, and only depth is cleared. Depth
// writes must be on, or glClear leaves the depth as it was.
void Clear(const Shot& shot) {
    const Color color = shot.backgroundColor.Shaded(shot.backgroundColor.a);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_DEPTH_BUFFER_BIT | (shot.background == Camera::Background::None ? 0 : GL_COLOR_BUFFER_BIT));
}

/// Limits drawing to the pixels that a decal can reach, which spares shading all the ground around it.
void ClipToDecal(const Affine& frame, const View& view) {
    // The decal's box runs from -1 to 1 across and from 0 to 1 in depth. If a corner lies before
    // the near plane its projection is of no use, so the function returns with no scissor set and
    // the whole viewport is drawn.
    std::optional<Bounds> seen;
    for (const Vec3 corner : Bounds::FromMinMax({-1, -1, 0}, kOne).Corners()) {
        const Vec3 point = view.ToViewport(frame.Point(corner));
        if (point.z < view.nearClip) return;
        if (seen) seen->Encapsulate(point);
        else seen = Bounds{point, kZero};
    }
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const Vec3 size{float(viewport[2]), float(viewport[3]), 0};
    // The outer Max keeps sizes from going negative for a box off the screen. In a viewport 800
    // wide, x from 1.2 to 1.5 gives low 960 and high 960, not 800.
    const Vec3 low = Max(seen->min(), kZero) * size, high = Max(Min(seen->max(), kOne) * size, low);
    glEnable(GL_SCISSOR_TEST);
    // Rows count from the top of the picture, so y is flipped: in 600 rows, 300 to 450 starts at
    // row 150. The extra pixel makes up for rounding the start down: 10.6 to 20.2 starts at 10 and
    // needs 11 pixels.
    glScissor(FloorToInt(low.x), FloorToInt(size.y - high.y), CeilToInt(high.x - low.x) + 1, CeilToInt(high.y - low.y) + 1);
}

} // namespace

ScenePass::ScenePass(Programs& programs, Uploads& uploads, FrameStats& stats)
    : programs_(programs), uploads_(uploads), stats_(stats) {}

void ScenePass::Draw(const Shot& shot, const Target& target) {
    const Batches batches(shot.list, programs_, uploads_);
    Prepare(shot, batches);
    // Shadows go first because they bind their own framebuffer and viewport, which target.Bind()
    // then replaces.
    if (shot.shadowRadius > 0) DrawShadows(batches.shadows);

    target.Bind();
    Clear(shot);
    DrawSurfaces(shot, batches.solid);
    if (shot.background == Camera::Background::Sky) DrawSky(shot);

    SetBlending(true);
    // The lists run in parallel: batches.decals[i] holds the surfaces that receive decal i.
    for (int i = 0; i < Count(batches.decals); ++i) DrawDecal(*shot.list.decals()[i], shot.list.view(), batches.decals[i]);
    DrawSurfaces(shot, batches.blended);

    glDisable(GL_DEPTH_TEST);
    if (shot.vignette) {
        programs_.FromFiles("screen.vert", "vignette.frag").Use();
        CoverScreen();
    }
    // This also turns depth writes back on. The depth test stays off until the next Prepare.
    SetBlending(false);
}

// It samples the picture's texture, so a multisampled picture must be resolved first.
void ScenePass::DrawSmoothed(const Target& picture) {
    programs_.FromFiles("screen.vert", "smooth_edges.frag").Use();
    glBindTexture(GL_TEXTURE_2D, picture.texture());
    CoverScreen();
}

void ScenePass::Prepare(const Shot& shot, const Batches& batches) {
    const bool large = Environment::Current().qualityLevel >= Environment::kHighQuality;
    const int shadowMapSize = large ? kFineShadowMapSize : kShadowMapSize;
    // The map is made at the first shot with shadows and remade only when the quality level
    // changes its size. Shots without shadows leave it alone.
    if (shot.shadowRadius > 0 && (!shadowMap_ || shadowMap_->size() != shadowMapSize)) shadowMap_.emplace(shadowMapSize);

    const FrameUniforms uniforms(shot, shadowMapSize);
    // Binding to the indexed slot also sets the general binding, so the next call fills this same
    // buffer.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameUniforms_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(batches.instances.size() * sizeof(Instance)), batches.instances.data(), GL_STREAM_DRAW);

    glActiveTexture(GL_TEXTURE0 + kNoiseUnit);
    glBindTexture(GL_TEXTURE_2D, uploads_.noise());
    glActiveTexture(GL_TEXTURE0 + kShadowUnit);
    glBindTexture(GL_TEXTURE_2D, shadowMap_ ? shadowMap_->texture() : 0);
    glActiveTexture(GL_TEXTURE0 + kMainUnit);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    SetBlending(false);
}

void ScenePass::DrawShadows(const std::vector<Batch>& batches) {
    shadowMap_->Bind();
    glClear(GL_DEPTH_BUFFER_BIT);
    for (const Batch& batch : batches) {
        const Shader& shader = batch.material->shader;
        // Only shaders that clip change the outline of a shadow. The others share the Lit program,
        // which saves compiling a shadow variant for each.
        UseMaterial(*batch.material, programs_.TraitsOf(shader).clips ? shader : Shader::Lit(), {.shadowPass = true});
        DrawBatch(batch);
    }
}

void ScenePass::DrawSurfaces(const Shot& shot, const std::vector<Batch>& batches) {
    const int shadowTaps = shot.shadowRadius <= 0 ? 0 : shot.fineShadows ? 4 : 2;
    const Material* current = nullptr;
    for (const Batch& batch : batches) {
        const Material& material = *batch.material;
        // Materials are compared by address, so a run of batches with the same material sets its
        // state once.
        if (std::exchange(current, &material) != &material) {
            UseMaterial(material, material.shader,
                        {.textured = material.texture != nullptr, .snow = shot.snow && material.gathersSnow, .shadowTaps = shadowTaps});
            SetDepthBias(float(material.depthBias));
        }
        DrawBatch(batch);
    }
    SetDepthBias(0);
}

void ScenePass::DrawSky(const Shot& shot) {
    View lens = shot.list.view();
    // The rays of a parallel view do not spread, so the sky is drawn in perspective even then.
    lens.orthographic = false;
    const Vec2 half = lens.HalfSizeAt(1);
    // Half the view's size at distance 1 scales screen positions from -1 to 1 into sight
    // directions. The y is negated because the target is upside down.
    const glm::mat3 toSight(ToMatrix(Affine::Of(kZero, lens.pose.rotation, {half.x, -half.y, 1})));

    const Program& program = programs_.FromFiles("screen.vert", "sky.frag");
    program.Use();
    glUniformMatrix3fv(program["toSight"], 1, GL_FALSE, glm::value_ptr(toSight));
    glUniform2f(program["cloudTurn"], CosDeg(shot.cloudYaw), SinDeg(shot.cloudYaw));
    CoverScreen();
}

void ScenePass::DrawDecal(const Decal& decal, const View& view, const std::vector<Batch>& receivers) {
    if (receivers.empty()) return;
    Affine frame = FrameOf(decal);
    ClipToDecal(frame, view);
    // ClipToDecal needs the frame in world space, so the origin is made relative to the camera
    // only after it.
    frame.origin -= view.pose.position;
    const Vec3 direction = Normalized(frame.z);

    const Program& program = programs_.ForDecals();
    program.Use();
    glUniformMatrix4fv(program["toDecal"], 1, GL_FALSE, glm::value_ptr(glm::inverse(ToMatrix(frame))));
    glUniform3fv(program["direction"], 1, &direction.x);
    glUniform4fv(program["decalColor"], 1, &decal.color.r);
    glUniform2f(program["halfSize"], decal.size.x / 2, decal.size.y / 2);
    glUniform1i(program["shape"], int(decal.shape));
    BindTexture(kMainUnit, decal.texture);
    for (const Batch& batch : receivers) {
        SetEnabled(GL_CULL_FACE, !batch.material->twoSided);
        // The receivers are drawn again with the decal's program. The extra half step lifts the
        // decal over the surface: a material bias of 0 becomes a factor of -0.125 and -2 units.
        SetDepthBias(float(batch.material->depthBias) + 0.5f);
        DrawBatch(batch);
    }
    SetDepthBias(0);
    glDisable(GL_SCISSOR_TEST);
}

// Values come from the material first and from the environment's globals where it has none.
// Samplers take units upwards from kFirstMaterialUnit, so the second one gets unit 4.
void ScenePass::UseMaterial(const Material& material, const Shader& shader, Programs::Variant variant) {
    const Program& program = programs_.ForSurface(shader, variant);
    program.Use();
    SetEnabled(GL_CULL_FACE, !material.twoSided);
    glUniform4f(program["uvTransform"], material.textureScale.x, material.textureScale.y, material.textureOffset.x, material.textureOffset.y);
    if (variant.textured) BindTexture(kMainUnit, material.texture);

    const Material& globals = Environment::Current().globals;
    int unit = kFirstMaterialUnit;
    for (const auto& [name, location, type] : program.materialUniforms()) {
        if (type == GL_FLOAT) {
            glUniform1f(location, material.floats.Get(name, globals.GetFloat(name)));
        } else if (type == GL_SAMPLER_2D) {
            BindTexture(unit, material.textures.Get(name, globals.GetTexture(name)));
            glUniform1i(location, unit++);
        } else {
            // What is neither a float nor a 2D sampler is taken for a colour. A vec3 reads just
            // the first three floats.
            const Color color = name == "_Color" ? material.color : material.colors.Get(name, globals.GetColor(name));
            (type == GL_FLOAT_VEC3 ? glUniform3fv : glUniform4fv)(location, 1, &color.r);
        }
    }
}

void ScenePass::BindTexture(int unit, const TexturePtr& texture) {
    // The unit is chosen before Of runs, because Of may upload and so bind a texture. On the main
    // unit that would displace what is bound there.
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, uploads_.Of(texture));
    glActiveTexture(GL_TEXTURE0 + kMainUnit);
}

// ES 3.0 has no draw call with a first instance, so the instance attributes are pointed at the
// batch's own part of the buffer instead. The float counts must follow the layout of Instance and
// number kInstanceAttributes.
void ScenePass::DrawBatch(const Batch& batch) {
    glBindVertexArray(batch.mesh->layout);
    glBindBuffer(GL_ARRAY_BUFFER, instances_);
    GLuint attribute = Uploads::kFirstInstanceAttribute;
    GLintptr offset = batch.firstInstance * GLintptr(sizeof(Instance));
    for (const int floats : {3, 3, 3, 3, 4, 4}) {
        glVertexAttribPointer(attribute++, floats, GL_FLOAT, GL_FALSE, sizeof(Instance), Offset(offset));
        offset += floats * GLintptr(sizeof(float));
    }
    // Clockwise in the picture is counter-clockwise in its upside-down target.
    glFrontFace(batch.mirrored ? GL_CW : GL_CCW);
    glDrawElementsInstanced(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, Offset(batch.firstIndex * GLintptr(sizeof(int))), batch.instanceCount);
    ++stats_.drawCalls;
    stats_.triangles += batch.indexCount / 3 * batch.instanceCount;
}

// The empty vertex array supplies no attributes, so the vertex shader must place the three corners
// by itself. The caller puts the program in use first.
void ScenePass::CoverScreen() {
    glDisable(GL_CULL_FACE);
    glBindVertexArray(noVertices_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats_.drawCalls;
    ++stats_.triangles;
}

} // namespace bw::gl
