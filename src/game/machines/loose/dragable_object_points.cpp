#include "game/hud/map/map_icon_point.h"
#include "game/machines/loose/dragable_object.h"

namespace bw {
namespace {

constexpr float kMarkerScale = 25;  ///< The map's icons are seen from high above.
constexpr float kMarkerHeight = 25; ///< Metres above the object.

/// The corners of a box in the order in which straps are tied to them: the two extremes first, then the rest.
std::array<Vec3, 8> CornersOf(const Bounds& box) {
    const Vec3 c = box.center, e = box.extents;
    return {{c + e,
             c - e,
             {c.x - e.x, c.y + e.y, c.z + e.z},
             {c.x + e.x, c.y - e.y, c.z + e.z},
             {c.x + e.x, c.y + e.y, c.z - e.z},
             {c.x - e.x, c.y + e.y, c.z - e.z},
             {c.x + e.x, c.y - e.y, c.z - e.z},
             {c.x - e.x, c.y - e.y, c.z + e.z}}};
}

/// The first of the nearest, so that the points stay put when a mesh repeats a vertex.
Vec3 NearestVertex(const std::vector<Vec3>& vertices, Vec3 corner) {
    Vec3 best;
    float bestDistance = kLargestFloat;
    for (const Vec3& vertex : vertices)
        if (const float distance = DistanceSquared(vertex, corner); distance < bestDistance) {
            best = vertex;
            bestDistance = distance;
        }
    return best;
}

} // namespace

void DragableObject::FindTieDownPoints() {
    const std::shared_ptr<Mesh>& mesh = lineConnectionReferenceMesh;
    if (!mesh || mesh->vertices.empty()) return;
    const std::array<Vec3, 8> corners = CornersOf(mesh->bounds());
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 world = linePointsRotationRef->TransformPoint(NearestVertex(mesh->vertices, corners[i]));
        lineConnectionPoints[i] = transform().InverseTransformPoint(world);
    }
}

void DragableObject::MakeMapMarker() {
    Object& marker = mapIcon.Instantiate(object());
    marker.transform().SetLocalScale(kOne * kMarkerScale);
    marker.transform().SetLocalPosition({0, kMarkerHeight, 0});
    mapPointGO = marker.transform();
    if (const Ref<MapIconPoint> point = marker.Get<MapIconPoint>()) {
        InitMark(*point);
        point->Refresh();
    }
}

void DragableObject::InitMark(MapIconPoint& mark) {
    if (!mapPointGO) return;
    mark.dragableObject = *this;
    mark.mesh = iconMesh;
    productMapPoint = mark;
}

} // namespace bw
