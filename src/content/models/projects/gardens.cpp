#include "content/models/projects/gardens.h"

#include "content/models/palette.h"
#include "content/models/projects/projects.h"
#include "engine/core/per_app.h"
#include "engine/modelling/model.h"

#include <array>
#include <map>

namespace bw::models::projects {
namespace {

using namespace palette;

/// Metres above the lot's origin: over the plate and the soil cover (at 2 cm), the paving over the lawn.
constexpr float kLawnLift = 0.03f, kPavingLift = 0.045f, kBedLift = 0.05f;
constexpr float kHedgeHeight = 0.9f, kHedgeWidth = 0.7f;
constexpr float kGateHalfWidth = 4.5f; ///< Of the lot's gate, which the town's driveway meets.

enum class Use { Home, Garage, Flats, Hall };

Use UseOf(std::string_view project) {
    if (project == "Garage") return Use::Garage;
    if (project == "ApartmentBlock") return Use::Flats;
    if (project == "Workshop" || project == "Warehouse") return Use::Hall;
    return Use::Home;
}

/// What a garden's layout lays: the mesh, and the boxes round what stands up in it.
struct Laying {
    Model& m;
    std::vector<Bounds>& solids;
};

/// A flat rectangle from `from` to `to` along x and z, at `lift`.
void Patch(Model& m, Vec2 from, Vec2 to, float lift, Color color) {
    m.Panel({(from.x + to.x) / 2, lift, (from.y + to.y) / 2}, kUp, {to.x - from.x, to.y - from.y}, color);
}

/// A clipped hedge from `from` to `to`, both on the ground, along x or z.
void Hedge(Laying& g, Vec2 from, Vec2 to) {
    const Vec2 half{from.x == to.x ? kHedgeWidth / 2 : 0, from.y == to.y ? kHedgeWidth / 2 : 0};
    const Bounds box =
        Bounds::FromMinMax({std::min(from.x, to.x) - half.x, 0, std::min(from.y, to.y) - half.y},
                           {std::max(from.x, to.x) + half.x, kHedgeHeight, std::max(from.y, to.y) + half.y});
    g.m.Block(box.min(), box.max(), kLeaves.Shaded(0.78f), Model::kSharp);
    g.solids.push_back(box);
}

void Shrub(Laying& g, Vec2 at, float radius) {
    const Vec3 middle{at.x, radius * 0.7f, at.y}, radii{radius, radius * 0.8f, radius};
    g.m.Ellipsoid(middle, radii, kLeaves.Shaded(0.9f), 6);
    // The box within the rounded leaves' widest ring, from the ground up: a bumper meets leaves, not air.
    constexpr float kInside = 0.8f;
    g.solids.push_back(
        Bounds::FromMinMax({at.x - radius * kInside, 0, at.y - radius * kInside},
                           {at.x + radius * kInside, middle.y + radii.y * kInside, at.y + radius * kInside}));
}

/// A bed of dark soil along the front of the building, dotted with flowers.
void FlowerBed(Model& m, float fromX, float toX, float z) {
    constexpr float kDepth = 1;
    Patch(m, {fromX, z}, {toX, z + kDepth}, kBedLift, kDarkSoil);
    constexpr std::array kFlowers{kRed, kYellow, kCream, kOrange};
    int n = 0;
    for (float x = fromX + 0.4f; x < toX - 0.2f; x += 0.8f, ++n)
        m.Box({x, kBedLift + 0.15f, z + kDepth / 2 + (n % 2 ? 0.2f : -0.2f)}, {0.35f, 0.3f, 0.35f},
              kFlowers[std::size_t(n) % kFlowers.size()], Model::kSharp);
}

/// Hedges along the front edge, either side of the gate. The sides stay open: vehicles park along them.
void Hedges(Laying& g, float half) {
    const float edge = half - 1.2f;
    Hedge(g, {-edge, edge}, {-kGateHalfWidth - 1, edge});
    Hedge(g, {kGateHalfWidth + 1, edge}, {edge, edge});
}

void Home(Laying& g, Vec2 footprint, float half) {
    Model& m = g.m;
    const Vec2 wall = footprint / 2;
    // A flagged path straight from the gate to the door, and a gravel drive to a car's place beside the house.
    Patch(m, {-0.7f, wall.y}, {0.7f, half}, kPavingLift, kPavement);
    Patch(m, {wall.x - 2.5f, wall.y + 1.5f}, {wall.x + 0.8f, half}, kPavingLift, kGravel);
    FlowerBed(m, -wall.x, -1, wall.y);
    // A terrace behind, to sit out on.
    Patch(m, {-wall.x + 0.5f, -wall.y - 3}, {wall.x - 0.5f, -wall.y}, kPavingLift, kPavement.Shaded(0.92f));
    Shrub(g, {-wall.x - 3, -wall.y - 4}, 1.2f);
    Shrub(g, {wall.x + 3.5f, -wall.y - 2}, 1);
    Shrub(g, {-wall.x - 2.5f, wall.y + 3}, 0.8f);
    Hedges(g, half);
}

void Garage(Laying& g, Vec2 footprint, float half) {
    Model& m = g.m;
    const Vec2 wall = footprint / 2;
    Patch(m, {-wall.x, wall.y}, {wall.x, half}, kPavingLift, kAsphalt.Shaded(1.15f));
    Patch(m, {wall.x + 0.3f, -wall.y}, {wall.x + 1.3f, wall.y}, kPavingLift, kPavement); // along its side
    FlowerBed(m, -wall.x - 3, -wall.x - 0.5f, wall.y + 1);
    Shrub(g, {-wall.x - 3, -wall.y}, 1.1f);
    Hedges(g, half);
}

void Flats(Laying& g, Vec2 footprint, float half) {
    Model& m = g.m;
    const Vec2 wall = footprint / 2;
    // A broad paved walk to the door, a forecourt of parking on one side of it and beds along the front.
    Patch(m, {-1.5f, wall.y}, {1.5f, half}, kPavingLift, kPavement);
    const Vec2 park{wall.x - 8, wall.y + 2}, parkEnd{wall.x + 1, half - 3};
    Patch(m, park, parkEnd, kPavingLift, kAsphalt.Shaded(1.1f));
    Patch(m, {park.x, parkEnd.y}, {kGateHalfWidth, half}, kPavingLift, kAsphalt.Shaded(1.1f));
    for (float x = park.x + 2.5f; x < parkEnd.x - 1; x += 2.5f)
        Patch(m, {x - 0.06f, park.y + 0.5f}, {x + 0.06f, park.y + 5}, kBedLift, kRoadPaint);
    FlowerBed(m, -wall.x, -2, wall.y);
    Patch(m, {-wall.x, -wall.y - 4}, {wall.x, -wall.y - 2.5f}, kPavingLift, kPavement.Shaded(0.92f));
    for (const Vec2 at : {Vec2{-wall.x - 3, -wall.y - 3}, Vec2{wall.x + 3, -wall.y - 5}, Vec2{-wall.x - 3, wall.y + 4}})
        Shrub(g, at, 1.2f);
    Hedges(g, half);
}

void Hall(Laying& g, Vec2 footprint, float half) {
    Model& m = g.m;
    const Vec2 wall = footprint / 2;
    // Concrete before the doors from the gate, where trucks turn and load, and a gravel apron round the walls.
    Patch(m, {-wall.x - 2, wall.y}, {wall.x + 2, half}, kPavingLift, kConcrete);
    Patch(m, {-wall.x - 1.5f, -wall.y - 1.5f}, {wall.x + 1.5f, wall.y}, kPavingLift, kGravel);
    for (float x = -wall.x - 2 + 5; x < wall.x + 2; x += 5) // the slabs' joints
        Patch(m, {x - 0.08f, wall.y}, {x + 0.08f, half}, kBedLift, kConcrete.Shaded(0.85f));
    Shrub(g, {-wall.x - 4, -wall.y - 3}, 1.3f);
    Shrub(g, {wall.x + 4, -wall.y - 3}, 1.3f);
}

} // namespace

const GardenModel& Garden(std::string_view project, float halfSide) {
    struct Made {
        std::map<std::string, GardenModel, std::less<>> gardens;
    };
    const std::string key = MeshKey("lot garden", project, halfSide);
    GardenModel& garden = PerApp<Made>().gardens[key];
    if (garden.mesh) return garden;
    const Vec2 footprint = LookOf(project).footprint;
    Model m;
    Laying g{m, garden.solids};
    Patch(m, {-halfSide, -halfSide}, {halfSide, halfSide}, kLawnLift, kGrass.Shaded(1.04f));
    switch (UseOf(project)) {
    case Use::Home: Home(g, footprint, halfSide); break;
    case Use::Garage: Garage(g, footprint, halfSide); break;
    case Use::Flats: Flats(g, footprint, halfSide); break;
    case Use::Hall: Hall(g, footprint, halfSide); break;
    }
    garden.mesh = m.Build(key);
    return garden;
}

MaterialPtr GardenGround() {
    struct Ground {
        MaterialPtr material = [] {
            MaterialPtr made = Material::Make({"ground"});
            made->name = "lot garden";
            made->SetFloat("_Mottle", 0.12f);
            made->depthBias = 2;
            return made;
        }();
    };
    return PerApp<Ground>().material;
}

} // namespace bw::models::projects
