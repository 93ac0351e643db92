// Finding parts and vertices by where they are.
#include "engine/physics/collider.h"
#include "game/ground/parting_ground.h"

namespace bw {
namespace {

/// The first of the nearest.
template <class Measure>
int Nearest(const VertexList& vertices, Measure distanceTo) {
    return vertices.empty() ? PartingGround::kNone : *std::ranges::min_element(vertices, {}, distanceTo);
}

} // namespace

int PartingGround::GetFragmentIndex(Vec3 localPosition) const {
    if (!HasParts()) return kNone;
    // Clamping gives a point outside the plan the border part nearest to it. With a half side of
    // 15, cells of 10 and 3 columns, x 4 gives 1.9 and so column 1, while x 40 gives 5.5 and ends
    // in column 2.
    const int x = Clamp(TruncateToInt((localPosition.x + boundsExtentX) / partLenght), 0, howManyPartsX - 1);
    const int y = Clamp(TruncateToInt((localPosition.y + boundsExtentY) / partLenght), 0, howManyPartsY - 1);
    return PartIndexesIntoUshort(x, y);
}

int PartingGround::GetColliderIndex(Ref<MeshCollider> collider) const {
    for (const Part& part : parts)
        if (collider && part.collider == collider) return part.code;
    return kNone;
}

const std::vector<PartCode>& PartingGround::GetPartIndex(int vertex) const {
    static const std::vector<PartCode> kNoParts;
    // An unknown vertex gets a shared empty list, so callers can loop over the answer without a
    // check.
    return HasIndex(partsOfVertex, vertex) ? partsOfVertex[vertex] : kNoParts;
}

const PartingGround::Part* PartingGround::PartAt(Vec3 localPosition) const {
    return HasParts() ? &parts[PositionOf(PartCode(GetFragmentIndex(localPosition)))] : nullptr;
}

bool PartingGround::Reaches(Vec3 localPoint, float reach, const Part& part) const {
    // This is a coarse test with a square around the point, against the cell with its margin. It
    // may admit a part with nothing in reach; VisitNear then measures each vertex.
    return AreaOf(part).Overlaps({localPoint.x - reach, localPoint.y - reach, 2 * reach, 2 * reach});
}

int PartingGround::GetClosestIndex(Vec3 worldPosition) const {
    const Vec3 point = transform().InverseTransformPoint(worldPosition);
    const Part* part = PartAt(point);
    // Height counts here, unlike in the 2D search. For a point at level 0, a vertex 3 m straight
    // below (9) loses to one 2 m aside at level 0 (4).
    return part ? Nearest(part->points, [&](int vertex) { return DistanceSquared(verts[vertex], point); }) : kNone;
}

int PartingGround::GetClosestIndex2D(Vec3 worldPosition) const {
    return NearestInPlan(transform().InverseTransformPoint(worldPosition));
}

int PartingGround::NearestInPlan(Vec3 localPoint) const {
    const Part* part = PartAt(localPoint);
    return part ? Nearest(part->points, [&](int vertex) { return PlanDistance(verts[vertex], localPoint); }) : kNone;
}

VertexList PartingGround::GetClosestIndexes2D(Vec3 position, bool isWorldscace) const {
    const Vec3 point = isWorldscace ? transform().InverseTransformPoint(position) : position;
    const int nearest = NearestInPlan(point);
    if (nearest == kNone) return {};
    VertexList found{VertexIndex(nearest)};
    // Twins must match exactly, without tolerance. The point's own part is enough to search, as
    // AreaOf picks vertices by x and y alone, which twins share.
    for (const VertexIndex vertex : PartAt(point)->points)
        if (vertex != nearest && verts[vertex].x == verts[nearest].x && verts[vertex].y == verts[nearest].y)
            found.push_back(vertex);
    return found;
}

int PartingGround::TranslateColliderVertToMesh(int triangle, Vec3 hitPoint, Ref<MeshCollider> collider) const {
    const int code = GetColliderIndex(collider);
    if (code == kNone) return kNone;
    const Part& part = parts[PositionOf(PartCode(code))];
    if (triangle < 0 || triangle >= part.mesh->triangleCount()) return kNone;

    VertexList corners;
    // Two steps of translation: triangle 4 reads entries 12 to 14 of the part's triangles, which
    // are places in `points`, and those give the ground's vertices.
    for (int corner = 0; corner < 3; ++corner)
        corners.push_back(part.points[part.mesh->triangles[3 * triangle + corner]]);
    const Vec3 point = transform().InverseTransformPoint(hitPoint);
    // The plan distance ignores height, so the flat collider of a locked ground finds the same
    // corner although `verts` still holds other heights.
    return Nearest(corners, [&](int vertex) { return PlanDistance(verts[vertex], point); });
}

bool PartingGround::IsInsideExtents(int vertex) const {
    return std::abs(verts[vertex].x) < boundsExtentX && std::abs(verts[vertex].y) < boundsExtentY;
}

Vec2 PartingGround::getUVPoint(Vec3 worldPosition) const {
    const Vec3 point = transform().InverseTransformPoint(worldPosition);
    // Both axes are divided by the shorter side, which keeps the texture square; the longer axis
    // runs past 1. With half sides of 20 and 10, the far corner gives (2, 1).
    return Vec2{point.x + boundsExtentX, point.y + boundsExtentY} * DivideOrZero(1, 2 * boundsExtent);
}

std::uint32_t PartingGround::NextVisitRound() const {
    // A vertex counts as seen when its mark equals the current round, so a new walk needs no
    // clearing. The marks are reset when the number of vertices changes or the counter wraps to 0,
    // the value that stands for never seen. The marks are shared, so a visitor must not start a
    // second walk: it would overwrite them, and the first could visit a vertex twice.
    if (visitMarks_.size() != verts.size() || ++visitRound_ == 0) {
        visitMarks_.assign(verts.size(), 0);
        visitRound_ = 1;
    }
    return visitRound_;
}

} // namespace bw
