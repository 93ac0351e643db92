/*
 * Streams the overlay's vertices and indices into two buffers on each draw, then draws them batch
 * by batch, each cut to its own clip rectangle. The constructor records the attributes and the
 * index buffer in the vertex array, so a draw only has to bind that array and refill the buffers.
 * Blending and scissoring are on just while the batches are drawn.
 */
#include "engine/render/gl/overlay_pass.h"

#include <cstddef>

namespace bw::gl {
namespace {

using Vertex = Overlay::Vertex;

// The far edges are clamped to no less than the near ones, since glScissor rejects negative sizes.
// On a target 800 wide, a clip from 900 to 950 gives left 800 and width 0, so nothing is drawn.
void ClipTo(Rect clip, const Target& target) {
    const int left = Clamp(RoundToInt(clip.x), 0, target.width());
    const int top = Clamp(RoundToInt(clip.y), 0, target.height());
    glScissor(left, top, Clamp(RoundToInt(clip.max().x), left, target.width()) - left,
              Clamp(RoundToInt(clip.max().y), top, target.height()) - top);
}

} // namespace

OverlayPass::OverlayPass(Programs& programs, Uploads& uploads, FrameStats& stats)
    : programs_(programs), uploads_(uploads), stats_(stats) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, position)));
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, uv)));
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex), Offset(offsetof(Vertex, color)));
    for (const GLuint attribute : {0, 1, 2}) glEnableVertexAttribArray(attribute);
}

void OverlayPass::Draw(const Overlay& overlay, const Target& target) {
    if (overlay.batches().empty()) return;
    target.Bind();
    glBindVertexArray(layout_);
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(overlay.vertices().size() * sizeof(Vertex)), overlay.vertices().data(), GL_STREAM_DRAW);
    // This fills indices_, because binding layout_ also restores its index buffer.
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(overlay.indices().size() * sizeof(int)), overlay.indices().data(), GL_STREAM_DRAW);

    const Program& program = programs_.FromFiles("overlay.vert", "overlay.frag");
    program.Use();
    glUniform2f(program["screenSize"], float(target.width()), float(target.height()));
    glDisable(GL_CULL_FACE);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Colours are expected with alpha already multiplied in, which is why the textures below are
    // asked for as premultiplied.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const Overlay::Batch& batch : overlay.batches()) {
        ClipTo(batch.clip, target);
        glBindTexture(GL_TEXTURE_2D, uploads_.Of(batch.texture, true));
        glDrawElements(GL_TRIANGLES, batch.indexCount, GL_UNSIGNED_INT, Offset(batch.firstIndex * GLintptr(sizeof(int))));
        ++stats_.drawCalls;
        stats_.triangles += batch.indexCount / 3;
    }
    glDisable(GL_BLEND);
    glDisable(GL_SCISSOR_TEST);
}

} // namespace bw::gl
