#pragma once

#include "engine/render/gl/handle.h"
#include "engine/render/texture.h"

#include <optional>

namespace bw::gl {

/// Something to draw into, with depth. Its first row is the top of the picture, and its colours are premultiplied.
class Target {
public:
    Target(int width, int height, int samples);

    bool Matches(int width, int height, int samples) const;
    int width() const { return width_; }
    int height() const { return height_; }

    void Bind() const;
    /// Brings `texture` and `resolved` up to date with what has been drawn.
    void Resolve() const;
    GLuint texture() const { return texture_; }
    GLuint resolved() const { return resolved_; }
    /// With straight alpha.
    TexturePtr Read() const;

private:
    struct Multisampled {
        Framebuffer framebuffer;
        Renderbuffer color;
    };

    int width_, height_, samples_;
    TextureName texture_;
    Framebuffer resolved_;
    Renderbuffer depth_;
    std::optional<Multisampled> multisampled_;
};

/// Depths as the sun sees them.
class ShadowMap {
public:
    explicit ShadowMap(int size);

    int size() const { return size_; }
    GLuint texture() const { return texture_; }
    void Bind() const;

private:
    int size_;
    TextureName texture_;
    Framebuffer framebuffer_;
};

/// For the texture that is bound.
void SetSampling(bool mipmapped, bool repeats);

} // namespace bw::gl
