#include "content/town/road_surface.h"

#include "content/models/palette.h"
#include "content/town/layout.h"
#include "content/town/road_geometry.h"
#include "content/town/terrain_shape.h"
#include "engine/modelling/model.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/layers.h"
#include "game/roads/graph/ql_street.h"
#include "game/roads/ql_road_manager.h"

namespace bw::town {
namespace {

using namespace palette;

constexpr float kLineWidth = 0.15f;     ///< Metres, of every painted line.
constexpr float kEdgeLineInset = 0.35f; ///< Metres from the kerb to the edge line.
constexpr float kDash = 3, kDashGap = 5;
constexpr float kZebraSetBack = 1.5f, kZebraLength = 3.2f, kZebraStripe = 0.5f, kZebraGap = 0.6f;
constexpr float kStopLineWidth = 0.35f;
constexpr float kDeckDepth = 0.9f, kParapetHeight = 0.9f, kParapetWidth = 0.3f; ///< Metres, of a bridge.
constexpr Color kKerb = Color::Hex(0xb9b5ab);

/// Paints and builds along one street, in its own terms: `across` to the right of the way from its first end to its
/// second, `along` from its first end. Its width may change from end to end.
class StreetFrame {
public:
    StreetFrame(const StreetShape& shape, Vec3 origin) : shape_(shape), origin_(origin) {}

    float length() const { return shape_.Length(); }
    float HalfWidth(float along) const { return Lerp(shape_.from.halfWidth, shape_.to.halfWidth, along / length()); }
    Vec3 At(float across, float along, float lift = 0) const {
        const Vec3 dir = shape_.Direction();
        return shape_.from.center - origin_ + Vec3{dir.z, 0, -dir.x} * across + dir * along + kUp * lift;
    }
    /// Across the street: with `side` 0, `offset` to the right of the middle; with `side` 1 or -1, `offset` beyond the
    /// kerb on the right or the left.
    float Across(float side, float offset, float along) const {
        return side == 0 ? offset : side * (HalfWidth(along) + offset);
    }
    /// A level quad from one place along the street to another, between two lines that run along it.
    void Strip(Model& m, float fromAlong, float toAlong, float side, float inner, float outer, float lift,
               Color color) const {
        m.Face({At(Across(side, inner, fromAlong), fromAlong, lift),
                At(Across(side, outer, fromAlong), fromAlong, lift), At(Across(side, outer, toAlong), toAlong, lift),
                At(Across(side, inner, toAlong), toAlong, lift)},
               kUp, color);
    }

private:
    const StreetShape& shape_;
    Vec3 origin_;
};

void PaintLine(Model& m, const StreetFrame& street, float across, float from, float to, float width, bool dashed) {
    const float step = dashed ? kDash + kDashGap : to - from;
    for (float at = from; at < to - 0.5f; at += step) {
        const float end = std::min(at + (dashed ? kDash : step), to);
        street.Strip(m, at, end, 0, across - width / 2, across + width / 2, kPaintLift, kRoadPaint);
    }
}

/// Edge lines follow the kerbs, which flare where a side street meets the avenue.
void PaintEdges(Model& m, const StreetFrame& street, float from, float to) {
    for (const float side : {-1.0f, 1.0f})
        street.Strip(m, from, to, side, -kEdgeLineInset, -(kEdgeLineInset + kLineWidth), kPaintLift, kRoadPaint);
}

void PaintCrossing(Model& m, const StreetFrame& street, float at, bool towardsSecond, bool arrivingOnRight) {
    const float halfWidth = street.HalfWidth(at) - 0.4f;
    const float from = towardsSecond ? at - kZebraSetBack - kZebraLength : at + kZebraSetBack;
    for (float across = -halfWidth; across + kZebraStripe <= halfWidth; across += kZebraStripe + kZebraGap)
        street.Strip(m, from, from + kZebraLength, 0, across, across + kZebraStripe, kPaintLift, kRoadPaint);
    const float stop = towardsSecond ? from - 0.8f : from + kZebraLength + 0.8f;
    const float inner = arrivingOnRight ? 0 : -halfWidth, outer = arrivingOnRight ? halfWidth : 0;
    street.Strip(m, stop - kStopLineWidth / 2, stop + kStopLineWidth / 2, 0, inner, outer, kPaintLift, kRoadPaint);
}

/// An arrow on a one-way street, pointing the way that it runs.
void PaintArrow(Model& m, const StreetFrame& street, float at, float sign) {
    constexpr float kShaft = 3, kHead = 1.6f, kHeadWidth = 1.2f;
    street.Strip(m, at - sign * kShaft / 2, at + sign * kShaft / 2, 0, -0.15f, 0.15f, kPaintLift, kRoadPaint);
    const float tip = at + sign * (kShaft / 2 + kHead);
    m.Face({street.At(-kHeadWidth / 2, at + sign * kShaft / 2, kPaintLift),
            street.At(kHeadWidth / 2, at + sign * kShaft / 2, kPaintLift), street.At(0, tip, kPaintLift)},
           kUp, kRoadPaint);
}

void PaintStreet(Model& m, const StreetShape& shape, const StreetFrame& street) {
    const float zebraRoom = kZebraSetBack + kZebraLength + 1;
    const float from = shape.nearCrossroad[0] ? zebraRoom : 0;
    const float to = street.length() - (shape.nearCrossroad[1] ? zebraRoom : 0);
    PaintEdges(m, street, 0, street.length());
    if (shape.oneWay) {
        const float sign = shape.street->startNode == shape.street->connectedNodes[0] ? 1 : -1;
        for (const float at : {street.length() * 0.3f, street.length() * 0.7f}) PaintArrow(m, street, at, sign);
    } else if (shape.lanes > 1) {
        for (const float side : {-1.0f, 1.0f}) {
            PaintLine(m, street, side * 0.15f, from, to, kLineWidth, false);
            PaintLine(m, street, side * kLaneWidth, from, to, kLineWidth, true);
        }
    } else {
        PaintLine(m, street, 0, from, to, kLineWidth, true);
    }
    // Traffic keeps to the right, so it arrives at the first end on the left and at the second on the right.
    if (shape.nearCrossroad[0]) PaintCrossing(m, street, 0, false, false);
    if (shape.nearCrossroad[1]) PaintCrossing(m, street, street.length(), true, true);
}

void BuildStreet(Model& asphalt, Model& paint, Model& kerbs, const StreetShape& shape, Vec3 origin) {
    const StreetFrame street(shape, origin);
    const float length = street.length();
    const auto kerbAt = [&](float side, float along) {
        return street.At(street.Across(side, 0, along), along, kAsphaltLift);
    };
    asphalt.Face({kerbAt(-1, 0), kerbAt(1, 0), kerbAt(1, length), kerbAt(-1, length)}, kUp, kAsphalt);
    PaintStreet(paint, shape, street);
    for (const float side : {-1.0f, 1.0f}) {
        kerbs.Beam(street.At(street.Across(side, kKerbWidth / 2, 0), 0, kKerbHeight / 2),
                   street.At(street.Across(side, kKerbWidth / 2, length), length, kKerbHeight / 2),
                   {kKerbWidth, kKerbHeight}, kKerb, Model::kSharp);
        street.Strip(kerbs, 0, length, side, kKerbWidth, kKerbWidth + kPavementWidth, kPavementLift, kPavement);
    }
}

/// Which way a pavement leaves the corner along the edge that ends there, or along the street that it opens to.
Vec3 PavementSide(const JunctionShape& junction, std::size_t edge, std::size_t corner) {
    if (!junction.opensToStreet[edge]) return junction.OutwardOfEdge(edge);
    const std::size_t other = edge == corner ? (corner + 1) % junction.outline.size() : edge;
    return Normalized((junction.outline[corner] - junction.outline[other]).WithY(0));
}

/// The wedge of pavement and kerb where two straight runs of them meet at a corner.
void FillCorner(Model& kerbs, const JunctionShape& junction, std::size_t corner, Vec3 origin) {
    const std::size_t count = junction.outline.size(), before = (corner + count - 1) % count;
    if (junction.opensToStreet[before] && junction.opensToStreet[corner]) return;
    const Vec3 first = PavementSide(junction, before, corner), second = PavementSide(junction, corner, corner);
    if (Dot(first, second) > 0.999f) return;
    const Vec3 at = junction.outline[corner] - origin + kUp * kPavementLift;
    const float reach = kKerbWidth + kPavementWidth;
    kerbs.Face({at, at + first * reach, at + Normalized(first + second) * reach, at + second * reach}, kUp, kPavement);
    kerbs.Face({at + kUp * (kKerbHeight - kPavementLift), at + first * kKerbWidth + kUp * (kKerbHeight - kPavementLift),
                at + second * kKerbWidth + kUp * (kKerbHeight - kPavementLift)},
               kUp, kKerb);
}

void BuildJunction(Model& asphalt, Model& kerbs, const JunctionShape& junction, Vec3 origin) {
    std::vector<Vec3> surface;
    for (const Vec3 corner : junction.outline) surface.push_back(corner - origin + kUp * kAsphaltLift);
    asphalt.Face(surface, kUp, kAsphalt);
    const std::size_t count = junction.outline.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (junction.opensToStreet[i]) continue;
        const Vec3 a = junction.outline[i] - origin, b = junction.outline[(i + 1) % count] - origin;
        const Vec3 out = junction.OutwardOfEdge(i);
        kerbs.Beam(a + out * (kKerbWidth / 2) + kUp * (kKerbHeight / 2),
                   b + out * (kKerbWidth / 2) + kUp * (kKerbHeight / 2), {kKerbWidth, kKerbHeight}, kKerb,
                   Model::kSharp);
        const Vec3 inner = out * kKerbWidth + kUp * kPavementLift,
                   outer = out * (kKerbWidth + kPavementWidth) + kUp * kPavementLift;
        kerbs.Face({a + inner, b + inner, b + outer, a + outer}, kUp, kPavement);
    }
    for (std::size_t i = 0; i < count; ++i) FillCorner(kerbs, junction, i, origin);
}

/// Where a bridge's deck ends: at the street's end where a crossroad meets it, else at the node, so that the decks of
/// a bridge's pieces meet.
Vec3 DeckEnd(const StreetShape& shape, int end) {
    const QLNode& node = *shape.street->connectedNodes[end];
    const StreetEnd& at = end == 0 ? shape.from : shape.to;
    return node.connectedNodes.size() == 2 ? node.position().WithY(at.center.y) - at.along * 0.5f : at.center;
}

/// A deck with parapets under a street that crosses the river, solid for what drives over it.
void AddBridge(Object& parent, const StreetShape& shape, Vec3 origin) {
    const float halfWidth = std::max(shape.from.halfWidth, shape.to.halfWidth) + kKerbWidth + kPavementWidth;
    const Vec3 from = DeckEnd(shape, 0), to = DeckEnd(shape, 1);
    const float length = Distance(from, to);
    Object& bridge =
        parent.Child("Bridge").At((from + to) / 2 - origin).Turned({0, Quat::Look(to - from).ToEuler().y, 0});
    bridge.Add<MeshRenderer>(Cached(MeshKey("bridge", length, halfWidth), [&](Model& m) {
        m.Box({0, -kDeckDepth / 2, 0}, {halfWidth * 2 + kParapetWidth * 2, kDeckDepth, length}, kConcrete);
        m.Mirrored([&] {
            m.Box({halfWidth + kParapetWidth / 2, kParapetHeight / 2, 0}, {kParapetWidth, kParapetHeight, length},
                  kConcrete.Shaded(1.05f));
        });
    }));
    bridge.Add<BoxCollider>(Vec3{halfWidth * 2, kDeckDepth, length}, Vec3{0, -kDeckDepth / 2, 0});
    // The parapets are as solid as the deck: drawn alone, they let a vehicle that strays to the deck's edge drive
    // through them and drop into the river.
    for (const float side : {-1.0f, 1.0f})
        bridge.Child("Parapet")
            .At({side * (halfWidth + kParapetWidth / 2), kParapetHeight / 2, 0})
            .Add<BoxCollider>(Vec3{kParapetWidth, kParapetHeight, length});
}

bool CrossesRiver(const StreetShape& shape, const TerrainShape& terrain) {
    constexpr float kStep = 2;         ///< Metres between the places that are tried.
    constexpr float kTerrainCell = 12; ///< Metres: the terrain slopes down over a whole cell of its grid.
    for (float at = 0; at <= shape.Length(); at += kStep) {
        const Vec3 point = shape.from.center + shape.Direction() * at;
        if (terrain.IsInRiverValley({point.x, point.z}, kTerrainCell)) return true;
    }
    return false;
}

MaterialPtr Surface(std::string name, int depthBias) {
    MaterialPtr material = Material::Default()->Copy();
    material->name = std::move(name);
    material->depthBias = depthBias;
    return material;
}

} // namespace

void BuildRoadSurface(Scene& scene, const QLRoadManager& roads, const TerrainShape& shape) {
    const RoadShapes shapes = ShapeRoads(roads);
    const Vec3 origin = shapes.junctions.front().Middle().WithY(kGroundHeight);
    Object& root = scene.Root("RoadSurface").OnLayer(layers::kGround).At(origin);

    Model asphalt, paint, kerbs;
    for (const StreetShape& street : shapes.streets) {
        BuildStreet(asphalt, paint, kerbs, street, origin);
        if (CrossesRiver(street, shape)) AddBridge(root, street, origin);
    }
    for (const JunctionShape& junction : shapes.junctions) BuildJunction(asphalt, kerbs, junction, origin);

    root.Child("Asphalt").Add<MeshRenderer>(asphalt.Build("asphalt"), Surface("asphalt", 1)).castsShadow = false;
    root.Child("Markings").Add<MeshRenderer>(paint.Build("markings"), Surface("markings", 2)).castsShadow = false;
    // A kerb's shadow is a line a texel or two wide, while the one mesh of the whole town's kerbs would cost the
    // shadow pass thousands of triangles every frame.
    root.Child("Kerbs").Add<MeshRenderer>(kerbs.Build("kerbs and pavements")).castsShadow = false;
}

} // namespace bw::town
