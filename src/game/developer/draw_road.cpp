/*
 * Fills a mesh with four corners and two triangles; the first call creates it and puts it on the
 * renderer, later calls refill the same one.
 */
#include "game/developer/draw_road.h"

#include "engine/render/mesh_renderer.h"

namespace bw {

void DrawRoad::Generate() {
    if (!mesh) {
        mesh = std::make_shared<Mesh>();
        mesh->name = "Surface Mesh";
        object().GetOrAdd<MeshRenderer>().mesh = mesh;
    }
    mesh->vertices = {{0, 0, 0}, {10, 0, 0}, {0, 10, 0}, {10, 10, 0}};
    mesh->triangles = {0, 1, 2, 1, 3, 2};
    mesh->uvs.clear();
    mesh->normals.clear();
    mesh->colors.clear();
    mesh->RecalculateNormals();
}

} // namespace bw
