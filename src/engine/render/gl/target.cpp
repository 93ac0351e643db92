/*
 * Makes the framebuffers that pictures and shadows are drawn into. A target with more than one
 * sample is drawn into renderbuffers, and Resolve copies the result to the texture that others
 * sample or Read fetches. With one sample the drawing goes straight to that texture. Constructors
 * leave their framebuffer bound, so Bind is needed before drawing elsewhere.
 */
#include "engine/render/gl/target.h"

#include "engine/render/renderer.h"

#include <fmt/core.h>

namespace bw::gl {
namespace {

/// OpenGL ES 3.0 promises no more.
constexpr int kMostSamples = 4;

// Works on the framebuffer that is bound. Samples are capped, so 8 becomes 4, and one sample or
// fewer becomes 0.
void Attach(const Renderbuffer& buffer, GLenum attachment, GLenum format, int width, int height, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? std::min(samples, kMostSamples) : 0, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void RequireComplete(int width, int height) {
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw GraphicsError(fmt::format("cannot draw a picture of {}x{}", width, height));
}

} // namespace

void SetSampling(bool mipmapped, bool repeats) {
    // GL's default filter expects mipmaps, and a texture without them could not be sampled, so
    // this must be set in either case.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    if (mipmapped) glGenerateMipmap(GL_TEXTURE_2D);
}

Target::Target(int width, int height, int samples) : width_(width), height_(height), samples_(samples) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    SetSampling(false, false);
    glBindFramebuffer(GL_FRAMEBUFFER, resolved_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_, 0);
    if (samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled_.emplace().framebuffer);
        Attach(multisampled_->color, GL_COLOR_ATTACHMENT0, GL_RGBA8, width, height, samples);
    }
    // Depth joins whichever framebuffer was bound last: the multisampled one if there is one, else
    // the resolved one. Its sample count has to match the colour buffer beside it.
    Attach(depth_, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, width, height, samples);
    RequireComplete(width, height);
}

// The count compared is the one asked for, not the capped one, so asking for 8 again still
// matches.
bool Target::Matches(int width, int height, int samples) const {
    return width == width_ && height == height_ && samples == samples_;
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled_ ? multisampled_->framebuffer : resolved_);
    glViewport(0, 0, width_, height_);
}

// Afterwards the two framebuffers stay bound for reading and drawing, so call Bind before drawing
// more.
void Target::Resolve() const {
    if (!multisampled_) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, multisampled_->framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, resolved_);
    glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Call Resolve first if the target is multisampled. Rows need no flipping, as the first is already
// the top.
TexturePtr Target::Read() const {
    TexturePtr picture = Texture::Filled(width_, height_);
    std::vector<std::uint8_t>& bytes = picture->pixels;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, resolved_);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    for (std::size_t pixel = 0; pixel < bytes.size(); pixel += 4) {
        const int alpha = bytes[pixel + 3];
        // Zero alpha cannot be divided by, and full alpha changes nothing. Otherwise 64 at alpha
        // 128 becomes 127, and min catches colours brighter than their alpha.
        if (alpha == 0 || alpha == 255) continue;
        for (std::size_t i = pixel; i < pixel + 3; ++i) bytes[i] = std::uint8_t(std::min(bytes[i] * 255 / alpha, 255));
    }
    return picture;
}

ShadowMap::ShadowMap(int size) : size_(size) {
    glBindTexture(GL_TEXTURE_2D, texture_);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    SetSampling(false, false);
    // Comparing has to be on for this depth format to be filtered linearly, as SetSampling asks.
    // The shader then reads the result of a depth test, not a depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture_, 0);
    RequireComplete(size, size);
}

void ShadowMap::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glViewport(0, 0, size_, size_);
}

} // namespace bw::gl
