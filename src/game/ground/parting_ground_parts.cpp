// Cutting the ground into parts, and keeping their colliders up to date.
#include "engine/physics/collider.h"
#include "game/ground/ground_data.h"
#include "game/ground/parting_ground.h"

namespace bw {
namespace {

bool Covers(const Rect& area, Vec3 point) {
    // Both edges count as inside, so a vertex exactly on the edge that two areas share is held by
    // both.
    return point.x >= area.x && point.x <= area.max().x && point.y >= area.y && point.y <= area.max().y;
}

/// Where a vertex stands in a part's list, which is in ascending order.
int PlaceIn(const VertexList& points, int vertex) {
    // The vertex must be in the list, or the answer is the place of the next larger one. In {3, 7,
    // 9}, vertex 7 stands at 1.
    return int(std::ranges::lower_bound(points, vertex) - points.begin());
}

} // namespace

void PartingGround::CreateParts() {
    // Columns form the outer loop because PositionOf finds a part at x * rows + y. The vertices
    // must then be assigned before the triangles, whose corners are places in the part's list, and
    // baking comes last because it stores both.
    for (int x = 0; x < howManyPartsX; ++x)
        for (int y = 0; y < howManyPartsY; ++y)
            parts.push_back({PartIndexesIntoUshort(x, y), {}, std::make_shared<Mesh>(), {}});

    AssignVerts();
    if (ReadsBakedData()) ReadBakedParts();
    else CutPartMeshes();
    if (groundData && !ReadsBakedData()) BakeParts();

    if (fillDiggableVerts && diggableVerts.empty())
        for (int vertex = 0; vertex < vertexCount(); ++vertex) diggableVerts.Add(vertex);
    if (!generateMultipleColliders) return;
    for (Part& part : parts) part.collider = ColliderHolder().Add<MeshCollider>();
    UpdateColliders(true);
}

void PartingGround::AssignVerts() {
    partsOfVertex.assign(verts.size(), {});
    for (Part& part : parts) {
        if (ReadsBakedData()) {
            part.points = groundData->points.at(BakedPosition(part)).connections;
        } else {
            const Rect area = AreaOf(part);
            for (int vertex = 0; vertex < vertexCount(); ++vertex)
                if (Covers(area, verts[vertex])) part.points.push_back(VertexIndex(vertex));
        }
        // Parts are walked in order of their codes, so each vertex's list of parts is ascending.
        // CutPartMeshes needs that to meet the lowest row of a column first.
        for (const VertexIndex vertex : part.points) {
            partsOfVertex.at(vertex).push_back(part.code);
            part.mesh->vertices.push_back(verts[vertex]);
        }
    }
}

void PartingGround::CutPartMeshes() {
    for (int triangle = 0; triangle < mesh->triangleCount(); ++triangle) {
        const int* corners = &mesh->triangles[3 * triangle];
        int lastColumn = kNone;
        // Of the parts that hold all three corners, the lowest of each column takes the triangle.
        for (const PartCode code : partsOfVertex[corners[0]]) {
            const int column = UshortIntoPartIndexes(code)[1];
            // Neighbouring parts overlap, so one triangle can fit several. If parts 16, 17 and 32
            // all hold it, 16 (column 1, row 0) takes it, 17 is passed over as the same column,
            // and 32 (column 2, row 0) takes it as well.
            if (column == lastColumn) continue;
            if (!Contains(partsOfVertex[corners[1]], code) || !Contains(partsOfVertex[corners[2]], code)) continue;
            lastColumn = column;
            Part& part = parts[PositionOf(code)];
            for (int corner = 0; corner < 3; ++corner)
                part.mesh->triangles.push_back(PlaceIn(part.points, corners[corner]));
        }
    }
}

void PartingGround::ReadBakedParts() {
    for (Part& part : parts) part.mesh->triangles = groundData->meshes.at(BakedPosition(part)).triangles;
}

void PartingGround::BakeParts() {
    groundData->howManyParts = howManyParts;
    groundData->points.assign(parts.size(), {});
    groundData->meshes.assign(parts.size(), {});
    groundData->trianglesOther.assign(parts.size(), {});
    for (const Part& part : parts) {
        const int position = BakedPosition(part);
        groundData->points[position] = {part.points};
        groundData->meshes[position] = {part.mesh->vertices, part.mesh->triangles};
        // The same triangles again, with corners given as vertices of the ground instead of places
        // in the part's list.
        for (const int corner : part.mesh->triangles)
            groundData->trianglesOther[position].connections.push_back(part.points[corner]);
    }
    readGroundChanged = true;
}

int PartingGround::BakedPosition(const Part& part) const {
    const auto [y, x] = UshortIntoPartIndexes(part.code);
    // Baked data lies row by row, while `parts` lies column by column, so the two positions must
    // not be mixed. With 6 columns and 3 rows, the part at x 2, y 1 is baked at 8 but stands at 7
    // in `parts`.
    return y * howManyPartsX + x;
}

int PartingGround::PositionOf(PartCode code) const {
    const auto [y, x] = UshortIntoPartIndexes(code);
    return x * howManyPartsY + y;
}

Rect PartingGround::AreaOf(const Part& part) const {
    const auto [y, x] = UshortIntoPartIndexes(part.code);
    // The margin is added on all four sides, so neighbours overlap and a triangle across a border
    // can still have its three corners in one part. With cells of 10, a margin of 1 and a half
    // side of 15, column 0 spans -16 to -4 and column 1 starts at -6.
    const float side = partLenght + 2 * boundsDivSqrt;
    return {float(x) * partLenght - boundsExtentX - boundsDivSqrt,
            float(y) * partLenght - boundsExtentY - boundsDivSqrt, side, side};
}

void PartingGround::QueueCollider(int partCode) {
    // The test comes before the cast, which would turn -1 into the code 65535. Callers can
    // therefore pass on the result of a lookup that found nothing.
    if (partCode != kNone) AddUnique(collidersToUpdate, PartCode(partCode));
}

void PartingGround::QueueCollidersOf(int vertex) {
    for (const PartCode code : GetPartIndex(vertex)) QueueCollider(code);
}

void PartingGround::UpdateColliders(bool updateAllColliders) {
    if (!HasParts()) return;
    const bool flat = !IsUnlocked(kWholeGround);
    for (Part& part : parts)
        if (updateAllColliders || Contains(collidersToUpdate, part.code)) RefreshCollider(part, flat);
    collidersToUpdate.clear();
}

void PartingGround::RefreshCollider(Part& part, bool flat) {
    if (!part.collider) return;
    // Rebuilding is what costs, and it wakes whatever stands on the part. So leave alone one that has not changed.
    bool stale = !part.collider->mesh();
    // Heights are compared with those that the part's mesh last held, so a vertex dug and refilled
    // between two updates costs no rebuild. On a locked ground only the part's mesh goes flat;
    // `verts` keeps its heights, and an update after unlocking brings them back.
    for (int place = 0; place < Count(part.points); ++place) {
        const float height = flat ? 0 : verts[part.points[place]].z;
        if (std::exchange(part.mesh->vertices[place].z, height) != height) stale = true;
    }
    if (!stale) return;
    part.mesh->Changed();
    part.collider->SetMesh(part.mesh);
}

} // namespace bw
