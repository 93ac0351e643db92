#pragma once

#include "engine/render/lod_group.h"
#include "engine/render/mesh_renderer.h"

namespace bw {

/// What a finished machine's model may cost near by.
inline constexpr int kFewestTriangles = 2000, kMostTriangles = 8000;

/// Of the finest level: what is seen near by.
inline int TrianglesOf(Object& root) {
    const Ref<LodGroup> levels = root.Get<LodGroup>();
    int triangles = 0;
    for (const Ref<MeshRenderer> renderer : root.GetAllInChildren<MeshRenderer>())
        if (!levels || Contains(levels->levels().front().renderers, renderer))
            triangles += renderer->mesh->triangleCount();
    return triangles;
}

} // namespace bw
