/*
 * Fills a grid of points, joins them with two triangles a cell, stretches the texture over the
 * grid's extent and gives the new mesh to the object's renderer. Each run refills the arrays from
 * the start, but a distanceY taken from distance is stored and stays.
 */
#include "game/scenery/mesh_generator.h"

#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"

namespace bw {

void MeshGenerator::Generate() {
    if (distanceY == -1) distanceY = distance;
    const int points = std::max(sizeX, 0) * std::max(sizeY, 0);
    verts.assign(points, kZero);
    uvs.assign(points, {});
    normals.assign(points, kZero);
    triangles.assign(6 * points, 0); // More than the grid uses; the rest stay degenerate.
    m = std::make_shared<Mesh>();
    m->name = object().name;

    // The extremes of x and of y, for the texture coordinates.
    Vec3 low = Vec3{1, 1, 0} * std::numeric_limits<float>::max();
    Vec3 high = -low;
    Random& random = Random::Shared();
    for (int i = 0; i < sizeX; ++i) {
        for (int j = 0; j < sizeY; ++j) {
            const float r1 = random.Range(0, randomOffset);
            const float r2 = random.Range(0, randomOffset);
            Vec3& point = verts[i + sizeX * j];
            point.x = distance * (float(j) - float(sizeY - 1) / 2) + distance * r1;
            point.y = distanceY * (float(i) - float(sizeX - 1) / 2) + distanceY * r2;
            low = Min(low, point);
            high = Max(high, point);
        }
    }

    int next = 0;
    for (int a = 0; a + 1 < sizeY; ++a) {
        for (int b = 0; b + 1 < sizeX; ++b) {
            const int corner = a * sizeX + b;
            // With sizeX 4 the cell at corner 0 gives the triangles 0, 5, 1 and 0, 4, 5, which
            // share the diagonal from 0 to 5.
            for (const int index : {corner, corner + sizeX + 1, corner + 1, corner, corner + sizeX, corner + sizeX + 1})
                triangles[next++] = index;
        }
    }

    // Unshaken points from -1.5 to 1.5 are moved by 1.5 and divided by 3, which gives 0 to 1.
    const Vec3 offset = Abs(low), span = Abs(low) + Abs(high);
    for (int index = 0; index < points; ++index) {
        const Vec3 shifted = verts[index] + offset;
        uvs[index] = {shifted.x / span.x, shifted.y / span.y};
    }

    m->vertices = verts;
    m->triangles = triangles;
    m->uvs = uvs;
    m->RecalculateNormals();
    object().GetOrAdd<MeshRenderer>().mesh = m;
}

} // namespace bw
