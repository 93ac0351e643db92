/*
 * Measures a pattern panel and lays flat quads of its length along the local z axis, then gives
 * the strip to the object's renderer. Generate measures first, because the panel's length sets the
 * number of quads and its texture rectangle sets their coordinates. Each panel has four vertices
 * of its own, as neighbours need different texture coordinates at the edge where they meet.
 */
#include "game/scenery/procedural_fance.h"

#include "engine/render/mesh_renderer.h"

#include <cmath>

namespace bw {

void ProceduralFance::MeasurePattern() {
    Ref<MeshRenderer> renderer = Get<MeshRenderer>();
    // Held from the first run on, since Generate puts the strip in the renderer and a later run
    // would otherwise measure that.
    if (!connector && renderer) connector = renderer->mesh;
    if (!connector) return;
    for (const Vec2 uv : connector->uvs) {
        maxUV = {std::max(maxUV.x, uv.x), std::max(maxUV.y, uv.y)};
        minUV = {std::min(minUV.x, uv.x), std::min(minUV.y, uv.y)};
    }
    oldUV = connector->uvs;
    exten = connector->bounds().extents;
    verts = connector->vertices;
    for (const Vec3 vertex : verts) {
        const float along = meshForwardDirection == Direction::Forward ? vertex.z : vertex.x;
        maxX = std::max(maxX, along);
        minX = std::min(minX, along);
    }
    length = maxX - minX;
}

void ProceduralFance::Generate(float stripLength) {
    newMesh = std::make_shared<Mesh>();
    newMesh->name = "Fence";
    MeasurePattern();

    // A strip of 5 with panels of 2 gives 3 panels, ending at 2, 4 and 5; the last has share 0.5
    // and half the texture's width. A length of 0 or less gives no panels and so never divides.
    const int panels = length > 0 && stripLength > 0 ? int(std::ceil(stripLength / length)) : 0;
    newVerts.assign(4 * panels, kZero);
    newMesh->uvs.assign(4 * panels, {});
    newMesh->triangles.reserve(12 * panels);
    const float top = generatedHeight / 2;
    float start = 0;
    for (int panel = 0; panel < panels; ++panel) {
        const float end = std::min(stripLength, start + length);
        const float share = (end - start) / length;
        const float right = minUV.x + share * (maxUV.x - minUV.x);
        const int d = 4 * panel;
        newVerts[d] = {0, top, start};
        newVerts[d + 1] = {0, -top, start};
        newVerts[d + 2] = {0, top, end};
        newVerts[d + 3] = {0, -top, end};
        newMesh->uvs[d] = {minUV.x, maxUV.y};
        newMesh->uvs[d + 1] = {minUV.x, minUV.y};
        newMesh->uvs[d + 2] = {right, maxUV.y};
        newMesh->uvs[d + 3] = {right, minUV.y};
        // Both faces, so the fence shows from either side.
        for (const int index : {d, d + 1, d + 3, d, d + 3, d + 2, d, d + 3, d + 1, d, d + 2, d + 3})
            newMesh->triangles.push_back(index);
        start = end;
    }
    newMesh->vertices = newVerts;
    // Worked out from the faces, the normals of the two sides would cancel: both sides take the strip's own.
    newMesh->normals.assign(newVerts.size(), kRight);
    newMesh->Changed();
    object().GetOrAdd<MeshRenderer>().mesh = newMesh;
}

} // namespace bw
