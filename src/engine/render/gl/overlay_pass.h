#pragma once

#include "engine/render/gl/programs.h"
#include "engine/render/gl/uploads.h"
#include "engine/render/renderer.h"

namespace bw::gl {

/// Draws an overlay over what a target holds.
class OverlayPass {
public:
    OverlayPass(Programs& programs, Uploads& uploads, FrameStats& stats);

    void Draw(const Overlay& overlay, const Target& target);

private:
    Programs& programs_;
    Uploads& uploads_;
    FrameStats& stats_;
    VertexArray layout_;
    Buffer vertices_;
    Buffer indices_;
};

} // namespace bw::gl
