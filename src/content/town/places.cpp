#include "content/town/places.h"

#include "content/landmarks/landmark_sites.h"
#include "content/models/palette.h"
#include "content/town/layout.h"
#include "content/town/lots.h"
#include "content/town/road_geometry.h"
#include "engine/core/random.h"
#include "engine/modelling/model.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/layers.h"

namespace bw::town {
namespace {

using namespace palette;
using Kind = Place::Kind;

constexpr float kSoilDepth = 2;       ///< Metres of the solid soil under a site's opening.
constexpr float kFarthestRoad = 40;   ///< Metres from a gate within which its driveway meets a road.
constexpr float kDrivewayStep = 0.5f; ///< Metres.
constexpr float kBayLine = 0.14f;     ///< Metres across a painted line of a parking bay.
constexpr int kBaysAtTheBack = 12, kBaysInFront = 6;

Color GroundColor(Kind kind, const std::string& name) {
    switch (kind) {
    case Kind::Base: return kConcrete.Shaded(0.93f);
    case Kind::Yard:
        return name == "Gravel Pit" ? kGravel.Shaded(0.95f) : name == "Sawmill" ? kSoil.Shaded(1.2f) : kConcrete;
    default: return Lerp(kSand, kSoil, 0.35f);
    }
}

/// The plate, in the place's own frame: its rectangle, less the opening in its middle, laid as strips of one square a
/// metre across, so that the plates of every place are drawn at once.
void AddPlate(Object& placeObject, const Place& place, const MaterialPtr& material) {
    const MeshPtr square = Cached("place plate", [](Model& m) {
        m.Face({{-0.5f, kAsphaltLift, -0.5f}, {0.5f, kAsphaltLift, -0.5f}, {0.5f, kAsphaltLift, 0.5f}, {-0.5f, kAsphaltLift, 0.5f}},
               kUp, kWhite);
    });
    Object& plate = placeObject.Child("Ground");
    const Color color = GroundColor(place.kind, place.name);
    const auto strip = [&](Vec2 from, Vec2 to) {
        if (to.x - from.x <= 0 || to.y - from.y <= 0) return;
        auto& drawn = plate.Child("Strip")
                          .At({(from.x + to.x) / 2, 0, (from.y + to.y) / 2})
                          .Scaled({to.x - from.x, 1, to.y - from.y})
                          .Add<MeshRenderer>(square, material);
        drawn.color = color;
        drawn.castsShadow = false;
    };
    const Vec2 outer = place.size / 2, inner = place.opening / 2;
    strip({-outer.x, -outer.y}, {outer.x, -inner.y});
    strip({-outer.x, inner.y}, {outer.x, outer.y});
    strip({-outer.x, -inner.y}, {-inner.x, inner.y});
    strip({inner.x, -inner.y}, {outer.x, inner.y});
}

void AddSoilCover(Object& site, const Place& place) {
    Object& cover = site.Child("SoilCover").OnLayer(layers::kGround);
    cover.Add<MeshRenderer>(Cached(MeshKey("soil cover", place.opening), [&](Model& m) {
        m.Box({0, kAsphaltLift - kSoilDepth / 2, 0}, {place.opening.x, kSoilDepth, place.opening.y}, kSoil,
              Model::kSharp);
    }));
    cover.Add<BoxCollider>(Vec3{place.opening.x, kSoilDepth, place.opening.y}, Vec3{0, -kSoilDepth / 2, 0});
}

/// Metres from the gate, straight out, to the nearest kerb; 0 when no road is near.
float DrivewayLength(const Place& place, const Layout& layout) {
    for (float out = 0; out < kFarthestRoad; out += kDrivewayStep) {
        const Vec3 at = place.ToWorld({0, 0, place.size.y / 2 + out});
        for (const Street& street : layout.streets) {
            const Vec3 a = layout.nodes[street.from].position, b = layout.nodes[street.to].position;
            const float t = Clamp01(DivideOrZero(Dot(at - a, b - a), LengthSquared(b - a)));
            if (Distance(at, Lerp(a, b, t)) < street.HalfWidthAt(layout.nodes[street.from])) return out;
        }
    }
    return 0;
}

/// Level with the pavement, which it crosses.
void AddDriveway(Object& placeObject, const Place& place, const Layout& layout) {
    const float length = DrivewayLength(place, layout);
    if (length <= 0) return;
    const float width = place.kind == Kind::Yard || place.kind == Kind::Base ? 14 : 9;
    const float lift = kPavementLift + 0.01f;
    // One square a metre across, stretched to each driveway, so that all of them are drawn at once.
    const MeshPtr square = Cached("driveway", [&](Model& m) {
        m.Face({{-0.5f, lift, 0}, {0.5f, lift, 0}, {0.5f, lift, 1}, {-0.5f, lift, 1}}, kUp, kAsphalt.Shaded(1.05f));
    });
    placeObject.Child("Driveway")
        .At({0, 0, place.size.y / 2})
        .Scaled({width, 1, length + 0.5f})
        .Add<MeshRenderer>(square, Material::Default())
        .castsShadow = false;
}

/// The joints between the slabs of the base's concrete, under the painted bays.
void AddJoints(Model& m, Vec2 size) {
    constexpr float kSlab = 6, kJoint = 0.16f;
    const float lift = kPaintLift - 0.008f;
    for (float x = -size.x / 2 + kSlab; x < size.x / 2; x += kSlab)
        m.Panel({x, lift, 0}, kUp, {kJoint, size.y}, kConcrete.Shaded(0.86f));
    for (float z = -size.y / 2 + kSlab; z < size.y / 2; z += kSlab)
        m.Panel({0, lift, z}, kUp, {size.x, kJoint}, kConcrete.Shaded(0.86f));
}

/// Worn patches, tyre tracks and spills on a yard of loose ground, so that it reads as ground rather than a plane.
MeshPtr Wear(const Place& place, Color ground) {
    return Cached(MeshKey("yard wear", place.name), [&](Model& m) {
        constexpr int kPatches = 70;
        Random random(std::hash<std::string>{}(place.name));
        const Vec2 half = place.size / 2 - Vec2{4, 4};
        for (int i = 0; i < kPatches; ++i) {
            const Vec3 at{random.Range(-half.x, half.x), kPaintLift - 0.01f, random.Range(-half.y, half.y)};
            const Vec2 size{random.Range(1.5f, 6.0f), random.Range(0.6f, 2.5f)};
            m.Within(Affine::Of(at, Quat::Yaw(random.Range(0.0f, 180.0f))),
                     [&] { m.Panel(kZero, kUp, size, ground.Shaded(random.Range(0.82f, 1.12f))); });
        }
    });
}

MeshPtr Joints(Vec2 size) {
    return Cached(MeshKey("slab joints", size), [&](Model& m) { AddJoints(m, size); });
}

/// A blot with a ragged edge, lying flat: a patch of worn or stained concrete.
void AddBlot(Model& m, Vec3 at, Vec2 radii, Color color, Random& random) {
    constexpr int kCorners = 11;
    const float turn = random.Range(0.0f, 360.0f);
    const int middle = m.AddVertex(at, kUp, color);
    int first = -1, previous = -1;
    for (int i = 0; i < kCorners; ++i) {
        const float angle = turn + 360.0f * float(i) / kCorners, reach = random.Range(0.7f, 1.0f);
        const int corner = m.AddVertex(
            at + Vec3{CosDeg(angle) * radii.x * reach, 0, SinDeg(angle) * radii.y * reach}, kUp, color);
        if (previous >= 0) m.AddTriangle(middle, previous, corner);
        else first = corner;
        previous = corner;
    }
    m.AddTriangle(middle, previous, first);
}

/// The base's painted bays over its slab joints, on concrete worn dark where machines turn, with a stain of oil under
/// the engine of whatever parks in each bay.
MeshPtr BayMarkings(const Place& base) {
    return Cached("parking bays", [&](Model& m) {
        constexpr int kWornPatches = 28;
        const Color ground = GroundColor(base.kind, base.name);
        Random random(std::hash<std::string>{}(base.name));
        const Vec2 half = base.size / 2 - Vec2{6, 6};
        for (int i = 0; i < kWornPatches; ++i) {
            const Vec3 at{random.Range(-half.x, half.x), kPaintLift - 0.012f, random.Range(-half.y, half.y)};
            const Vec2 radii{random.Range(3.0f, 7.0f), random.Range(2.0f, 4.5f)};
            AddBlot(m, at, radii, ground.Shaded(random.Range(0.975f, 0.99f)), random);
        }
        AddJoints(m, base.size);
        const auto row = [&](int count, float fromX, float middleZ) {
            for (int i = 0; i <= count; ++i) {
                const float x = fromX + float(i) * kParkingBaySize.x;
                m.Panel({x, kPaintLift, middleZ}, kUp, {kBayLine, kParkingBaySize.y}, kRoadPaint);
                if (i == count) continue;
                const Vec3 stain{x + kParkingBaySize.x / 2 + random.Range(-0.5f, 0.5f), kPaintLift - 0.005f,
                                 middleZ + random.Range(-2.0f, 2.0f)};
                const Vec2 radii{random.Range(0.5f, 0.9f), random.Range(0.4f, 0.7f)};
                AddBlot(m, stain, radii, ground.Shaded(random.Range(0.72f, 0.82f)), random);
            }
            const float width = float(count) * kParkingBaySize.x;
            m.Panel({fromX + width / 2, kPaintLift, middleZ - kParkingBaySize.y / 2}, kUp, {width, kBayLine * 2},
                    kYellow);
        };
        row(kBaysAtTheBack, -35, -16);
        row(kBaysInFront, 10, 14);
    });
}

MaterialPtr Painted(std::string name, int depthBias) {
    MaterialPtr material = Material::Default()->Copy();
    material->name = std::move(name);
    material->depthBias = depthBias;
    return material;
}

} // namespace

std::vector<Pose> ParkingBays(const Place& base) {
    std::vector<Pose> bays;
    const auto row = [&](int count, float fromX, float middleZ) {
        for (int i = 0; i < count; ++i) {
            const Vec3 local{fromX + (float(i) + 0.5f) * kParkingBaySize.x, 0, middleZ};
            bays.push_back({base.ToWorld(local), Quat::Yaw(base.yaw)});
        }
    };
    row(kBaysAtTheBack, -35, -16);
    row(kBaysInFront, 10, 14);
    return bays;
}

void BuildPlaces(Scene& scene, const Layout& layout) {
    Object& places = scene.Root("Places").OnLayer(layers::kGround);
    const MaterialPtr plate = Painted("place plate", 1);
    plate->gathersSnow = true;
    for (const Place& place : layout.places) {
        Object& object = places.Child(place.name).At(place.position).Turned({0, place.yaw, 0});
        AddPlate(object, place, plate);
        AddDriveway(object, place, layout);
        if (place.HasOpening()) AddSoilCover(object, place);
        if (place.kind == Kind::Lot) AddLotSite(object, place);
        landmarks::AddSite(object, place);
        if (place.kind == Kind::Base)
            object.Child("Bays").Add<MeshRenderer>(BayMarkings(place), Painted("markings", 2)).castsShadow = false;
        else if (place.name == "Products Store")
            object.Child("Joints").Add<MeshRenderer>(Joints(place.size), Painted("markings", 2)).castsShadow = false;
        else if (place.kind == Kind::Yard)
            object.Child("Wear")
                .Add<MeshRenderer>(Wear(place, GroundColor(place.kind, place.name)), Painted("markings", 2))
                .castsShadow = false;
    }
}

} // namespace bw::town
