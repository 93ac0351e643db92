#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/gl/programs.h"
#include "engine/render/gl/uploads.h"

namespace bw::gl {

/// One copy of a mesh, as mesh.vert reads it.
struct Instance {
    Affine frame; ///< Relative to the camera.
    Color color;
    Color paint;
};

/// One draw call: some of a mesh's triangles, for a run of instances.
struct Batch {
    const MeshBuffers* mesh;
    const Material* material;
    bool mirrored;
    int firstIndex;
    int indexCount;
    int firstInstance = 0;
    int instanceCount = 0;
};

/// A draw list, sorted into as few draw calls as it allows.
struct Batches {
    Batches(const DrawList& list, Programs& programs, Uploads& uploads);

    std::vector<Instance> instances;
    std::vector<Batch> shadows;
    std::vector<Batch> solid;               ///< From near to far, so that hidden pixels are not shaded.
    std::vector<Batch> blended;             ///< From far to near.
    std::vector<std::vector<Batch>> decals; ///< What each decal of the list falls on.
};

/// The box that a decal reaches, as a frame that runs from -1 to 1 across it and from 0 to 1 along it.
Affine FrameOf(const Decal& decal);

} // namespace bw::gl
