/*
 * Fills the town with houses, fences, lamps, signs, traffic lights, trees and bushes from one
 * fixed random seed. BuildScenery runs a Planter through four passes that share a random stream
 * and a record of taken ground, so that houses claim their room before the gardens and woods are
 * planted round them. The part decides just what is put in the scene: Decoration gets the fences,
 * lamps, signs, trees and bushes, and otherwise the houses, their walls and the traffic lights are
 * placed. Random draws and claims on the ground must not depend on the part, or the two would no
 * longer fit together.
 */
#include "content/town/scenery.h"

#include "content/models/palette.h"
#include "content/town/layout.h"
#include "content/town/road_geometry.h"
#include "content/town/scenery_ground.h"
#include "content/town/terrain_shape.h"
#include "content/town/town_models.h"
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/prop_field.h"
#include "engine/scene/scene.h"
#include "game/layers.h"
#include "game/roads/graph/ql_lights.h"

namespace bw::town {
namespace {

using namespace palette;
using models::Roof;

// Metres from the camera up to which each kind is drawn in full, and then coarse.
constexpr float kHouseNear = 160, kHouseFar = 1000, kTreeNear = 90, kTreeFar = 400, kFurnitureFar = 180;
constexpr float kLampSpacing = 32;   ///< Metres along a street.
constexpr float kSecondRow = 17;     ///< Metres further back than the first, for the houses of a second row.
constexpr float kGardenSpacing = 11; ///< Metres between the places where a garden tree or a bush may grow.
constexpr float kForestSpacing = 13; ///< Metres between the trees of a wood.
constexpr std::uint32_t kSeed = 1907;

constexpr Color kWallPaints[] = {kPlaster,
                                 kCream,
                                 kOffWhite,
                                 Color::Hex(0xe8c9a0),
                                 Color::Hex(0xd9e2d0),
                                 Color::Hex(0xf2d3c2),
                                 Color::Hex(0xc9d6e3),
                                 kBrick.Shaded(1.15f)};

// Degrees about the vertical: 0 faces along +z and 90 along +x.
float YawOf(Vec3 facing) { return std::atan2(facing.x, facing.z) * kRadToDeg; }
Vec2 Flat(Vec3 v) { return {v.x, v.z}; }

/// The kinds of props, each with a near and a far mesh, in fields that are drawn together.
struct Fields {
    PropField &houses, &trees, &furniture;
    // Kinds are numbers handed out by one field and mean nothing in another, so a kind has to be
    // placed in the field that it was added to.
    std::vector<int> houseKinds, shopKinds, broadleaves, conifers;
    int bush, lamp, warning, notice, woodFence, metalFence;

    static int AddKind(PropField& field, const MeshPtr& mesh, float near, float far) {
        return AddKind(field, mesh, models::Distant(mesh), near, far);
    }
    static int AddKind(PropField& field, const MeshPtr& mesh, const MeshPtr& distant, float near, float far) {
        // Without a coarser mesh there is a single level, drawn up to the far distance, and `near`
        // plays no part.
        if (distant == mesh) return field.AddKind({.levels = {{mesh, far}}});
        return field.AddKind({.levels = {{mesh, near}, {distant, far}}});
    }
};

Fields MakeFields(Scene& scene) {
    PropField& houses = scene.Root("Houses").Add<PropField>();
    PropField& trees = scene.Root("Trees").OnLayer(layers::kTree).Add<PropField>();
    PropField& furniture = scene.Root("Street furniture").Add<PropField>();
    // Filled by position: the three fields, the four empty lists, then the six single kinds in the
    // order of their declaration.
    Fields fields{houses, trees, furniture, {}, {}, {}, {}, 0, 0, 0, 0, 0, 0};
    // Roofs and crowns hold the winter's snow; the street furniture stays clear.
    for (PropField* field : {&houses, &trees}) {
        // The copy keeps the snow flag off whatever else shares the field's original material.
        field->material = field->material->Copy();
        field->material->gathersSnow = true;
    }
    // The order has to match kHouseSizes in ChooseHouse, which is read with the same index. The
    // first two numbers are the width and depth there, and a third of 1, 2 or 3 goes with a height
    // of 5, 8 or 10: {14, 10, 3} pairs with {14, 10, 10}.
    const models::HouseShape shapes[] = {
        {9, 8, 1, Roof::Gable, 0}, {10, 9, 2, Roof::Gable, 1}, {8, 8, 2, Roof::Hip, 0},  {12, 8, 2, Roof::Hip, 2},
        {7, 9, 1, Roof::Gable, 3}, {14, 10, 3, Roof::Flat, 0}, {11, 7, 1, Roof::Hip, 1}, {9, 10, 2, Roof::Gable, 2}};
    for (const auto& shape : shapes)
        fields.houseKinds.push_back(
            Fields::AddKind(houses, models::House(shape), models::DistantHouse(shape), kHouseNear, kHouseFar));
    // Widths of 10, 12, 14 and 16 m, which ChooseHouse works out again from the index for the
    // walls.
    for (int i = 0; i < 4; ++i)
        fields.shopKinds.push_back(
            Fields::AddKind(houses, models::Shop(10 + float(i) * 2, 10, i), kHouseNear, kHouseFar));
    for (const float height : {6.0f, 8.0f, 10.0f})
        fields.broadleaves.push_back(Fields::AddKind(trees, models::BroadleafTree(height), kTreeNear, kTreeFar));
    for (const float height : {8.0f, 11.0f, 14.0f})
        fields.conifers.push_back(Fields::AddKind(trees, models::Conifer(height), kTreeNear, kTreeFar));
    // Bushes live in the trees' field, so they share its layer and its snow, and they have no
    // coarse level beyond kTreeNear.
    fields.bush = trees.AddKind({.levels = {{models::Bush(), kTreeNear}}});
    const auto furnitureKind = [&](MeshPtr mesh) {
        return furniture.AddKind({.levels = {{std::move(mesh), kFurnitureFar}}});
    };
    fields.lamp = furnitureKind(models::StreetLamp());
    fields.warning = furnitureKind(models::RoadSign(true));
    fields.notice = furnitureKind(models::RoadSign(false));
    fields.woodFence = furnitureKind(models::Fence(false));
    fields.metalFence = furnitureKind(models::Fence(true));
    return fields;
}

/// What the houses are made of: their kind, and their size for the walls that stop vehicles.
struct HouseChoice {
    int kind;
    Vec3 size;
};

// Size is width along the street, height, then depth. In the middle of town a shop comes up six
// times in ten, and the remaining draws fall through to the ordinary houses.
HouseChoice ChooseHouse(const Fields& fields, Random& random, bool shops) {
    static constexpr Vec3 kHouseSizes[] = {{9, 5, 8}, {10, 8, 9},   {8, 8, 8},  {12, 8, 8},
                                           {7, 5, 9}, {14, 10, 10}, {11, 5, 7}, {9, 8, 10}};
    if (shops && random.Chance(0.6f)) {
        const int i = random.Int(0, Count(fields.shopKinds));
        return {fields.shopKinds[i], {10 + float(i) * 2, 7, 10}};
    }
    const int i = random.Int(0, Count(fields.houseKinds));
    return {fields.houseKinds[i], kHouseSizes[i]};
}

// One end at a central node is enough, so a street leading out of the market counts along its
// whole length. The nodes are matched by name: renaming one in the layout turns its shops back
// into houses.
bool IsInTheMiddle(const Layout& layout, const Street& street) {
    static constexpr std::string_view kCentre[] = {"market", "station", "avenue_south", "avenue_north", "depot"};
    return std::ranges::any_of(std::array{street.from, street.to}, [&](int node) {
        return std::ranges::find(kCentre, layout.nodes[node].name) != std::end(kCentre);
    });
}

/// Walks the whole town the same way for each part, drawing the same random numbers, and places only what belongs to
/// its own part: so the houses and the trees between them come out alike, whichever scene builds them.
class Planter {
public:
    // Layout and terrain are kept by reference and must outlive the planter. The scene's roots are
    // made for either part, even where nothing will be placed under them.
    Planter(Scene& scene, const Layout& layout, const TerrainShape& terrain, SceneryPart part)
        : part_(part), layout_(layout), terrain_(terrain), ground_(layout, terrain), fields_(MakeFields(scene)),
          walls_(scene.Root("House walls")), lights_(scene.Root("Traffic lights")), random_(kSeed) {}

    void LineStreets() {
        for (const Street& street : layout_.streets) {
            // On each side the front row is built before the second, so the second gets the ground
            // that the front row and its trees have left.
            for (const float side : {-1.0f, 1.0f})
                for (const float setBack : {0.0f, kSecondRow}) BuildAlong(street, side, setBack);
            AddLamps(street);
        }
        for (int s = 0; s < Count(layout_.streets); ++s) AddSigns(layout_.streets[s]);
    }

    void FencePlaces() {
        for (const Place& place : layout_.places) {
            const bool metal = place.kind == Place::Kind::Base || place.kind == Place::Kind::Yard;
            const Vec2 half = place.size / 2;
            // Round three sides; the one that faces the road is open.
            const Vec3 corners[] = {
                {-half.x, 0, half.y}, {-half.x, 0, -half.y}, {half.x, 0, -half.y}, {half.x, 0, half.y}};
            // Three edges join the four corners in turn, and the gap from the last back to the
            // first, along +z, stays open.
            for (int edge = 0; edge < 3; ++edge) {
                const Vec3 from = place.ToWorld(corners[edge]), to = place.ToWorld(corners[edge + 1]);
                // Rounds to whole sections and then stretches them to fill the edge. If a section
                // were 3 m, a 20 m edge would take 7, each scaled to about 0.95. An edge that
                // rounds to none skips the loop, and with it the division by the count.
                const int sections = RoundToInt(Distance(from, to) / models::kFenceSection);
                // A quarter turn back from facing along the edge lays the fence's own x axis on
                // it, which is also the axis that gets stretched.
                const float yaw = YawOf(to - from) - 90;
                // The part may end this loop early because fences draw no random numbers and claim
                // no ground.
                for (int i = 0; i < sections && Decorates(); ++i)
                    fields_.furniture.Place(metal ? fields_.metalFence : fields_.woodFence,
                                            Lerp(from, to, float(i) / float(sections)), yaw,
                                            {Distance(from, to) / float(sections) / models::kFenceSection, 1, 1});
            }
        }
    }

    /// Trees and bushes in the gardens and greens between the streets, and along the hedges of the fields.
    void PlantGardens() {
        const Rect box = layout_.playable;
        for (float z = box.y; z < box.max().y; z += kGardenSpacing) {
            for (float x = box.x; x < box.max().x; x += kGardenSpacing) {
                // Shifts the tree off the grid by up to 4 m each way. Braces evaluate from left to
                // right, so x is drawn before z; the order matters to everything drawn after it.
                const Vec2 at = Vec2{x, z} + Vec2{random_.Range(-4.0f, 4.0f), random_.Range(-4.0f, 4.0f)};
                const float country = terrain_.Countryside(at);
                if (country < 0.5f) {
                    // The bush is tried when the tree's draw fails, so its real chance is 0.9
                    // times 0.08, about 7 in 100.
                    if (random_.Chance(0.1f)) PlantTree(at, false);
                    else if (random_.Chance(0.08f)) PlantBush(at);
                } else if (terrain_.IsFieldEdge(at, kGardenSpacing / 2) && random_.Chance(0.55f)) {
                    // One in five along a field's edge is a conifer. The kind is drawn before
                    // PlantTree looks at the ground, so a refused tree still uses up that number.
                    PlantTree(at, random_.Chance(0.2f));
                }
            }
        }
    }

    void PlantWoods() {
        const Rect box = layout_.playable;
        for (float z = box.y; z < box.max().y; z += kForestSpacing) {
            for (float x = box.x; x < box.max().x; x += kForestSpacing) {
                const Vec2 at = Vec2{x, z} + Vec2{random_.Range(-5.0f, 5.0f), random_.Range(-5.0f, 5.0f)};
                const bool wood = terrain_.IsForest(at) && terrain_.Countryside(at) > 0.5f;
                // Inside a wood each place gets a tree and no number is drawn here; elsewhere a
                // lone tree comes up 15 times in 1000, and it is a broadleaf.
                if (!(wood || random_.Chance(0.015f))) continue;
                PlantTree(at, wood && random_.Chance(0.6f));
            }
        }
    }

private:
    // Guards placing and nothing else. A draw or a claim on the ground behind this test would
    // shift what follows in one part but not in the other.
    bool Decorates() const { return part_ == SceneryPart::Decoration; }

    void PlantTree(Vec2 at, bool conifer) {
        constexpr float kTrunkRoom = 2.5f;
        // Leaving before the draws keeps the parts in step, because both have claimed the same
        // ground by now.
        if (!ground_.IsFree(at, kTrunkRoom)) return;
        ground_.Take(at, kTrunkRoom);
        const std::vector<int>& kinds = conifer ? fields_.conifers : fields_.broadleaves;
        const Color leaves = Color::Hex(0xffffff).Shaded(random_.Range(0.8f, 1.1f));
        const int kind = random_.Pick(kinds);
        const float yaw = random_.Range(0.0f, 360.0f), scale = random_.Range(0.85f, 1.2f);
        // Tested after the last draw. The tree is sunk 0.1 m so that its foot doesn't show above
        // sloping ground.
        if (Decorates()) fields_.trees.Place(kind, {at.x, terrain_.HeightAt(at) - 0.1f, at.y}, yaw, kOne * scale, leaves);
    }

    void PlantBush(Vec2 at) {
        constexpr float kRoom = 1.5f;
        if (!ground_.IsFree(at, kRoom)) return;
        ground_.Take(at, kRoom);
        const float yaw = random_.Range(0.0f, 360.0f), scale = random_.Range(0.8f, 1.6f);
        const Color leaves = kWhite.Shaded(random_.Range(0.8f, 1.1f));
        if (Decorates()) fields_.trees.Place(fields_.bush, {at.x, terrain_.HeightAt(at) - 0.05f, at.y}, yaw, kOne * scale, leaves);
    }

    /// A row of houses on one side of a street, each facing it across its front garden, with trees behind.
    void BuildAlong(const Street& street, float side, float setBack) {
        const RoadNode &from = layout_.nodes[street.from], &to = layout_.nodes[street.to];
        const Vec3 along = Normalized(to.position - from.position), right{along.z, 0, -along.x};
        const float length = Distance(from.position, to.position);
        // The wider end sets the line for the whole row, so the houses keep clear of the kerb
        // where the street flares.
        const float halfWidth = std::max(street.HalfWidthAt(from), street.HalfWidthAt(to));
        const bool shops = IsInTheMiddle(layout_, street);
        // `at` is where the next house begins, and the body moves it on, by the house's width or
        // by a short step.
        for (float at = from.crossRange + 6; at < length - to.crossRange - 6;) {
            const HouseChoice house = ChooseHouse(fields_, random_, shops);
            const float garden = shops ? 1.5f : random_.Range(3.0f, 6.0f);
            // A shop 10 m deep in the front row has its centre 0.25 + 2.6 + 1.5 + 5 = 9.35 m
            // beyond the road's half width.
            const float across = halfWidth + kKerbWidth + kPavementWidth + garden + setBack + house.size.z / 2;
            const Vec3 center = from.position + along * (at + house.size.x / 2) + right * (side * across);
            const float room = std::max(house.size.x, house.size.z) * 0.6f;
            // On taken ground the walk moves 4 m and chooses afresh, so a smaller house may fit
            // where a large one did not.
            if (!ground_.IsFree(Flat(center), room)) {
                at += 4;
                continue;
            }
            ground_.Take(Flat(center), room);
            const float yaw = YawOf(right * -side);
            const Color paint = random_.Pick(kWallPaints);
            if (!Decorates()) {
                fields_.houses.Place(house.kind, center, yaw, kOne, paint);
                // The box is centred on its own origin, so it is raised by half its height to
                // stand on the ground.
                walls_.Child("Wall").At(center).Turned({0, yaw, 0}).Add<BoxCollider>(house.size, kUp * (house.size.y / 2));
            }
            // The tree stands 4 m behind the back wall: for a house 8 m deep, 8 m from its centre.
            // PlantTree drops it if something is there already.
            if (!shops && random_.Chance(0.7f))
                PlantTree(Flat(center + right * (side * (house.size.z / 2 + 4))), false);
            at += house.size.x + random_.Range(2.5f, 7.0f);
        }
    }

    void AddLamps(const Street& street) {
        const RoadNode &from = layout_.nodes[street.from], &to = layout_.nodes[street.to];
        const Vec3 along = Normalized(to.position - from.position), right{along.z, 0, -along.x};
        const float length = Distance(from.position, to.position);
        const float halfWidth = std::max(street.HalfWidthAt(from), street.HalfWidthAt(to));
        int i = 0;
        // The count goes up for a skipped lamp too, so the sides keep alternating past a river.
        // Lamps on one side are 64 m apart.
        for (float at = from.crossRange + 4; at < length - to.crossRange - 2; at += kLampSpacing, ++i) {
            const float side = i % 2 == 0 ? 1.0f : -1.0f;
            const Vec3 where = from.position + along * at + right * (side * (halfWidth + kKerbWidth + 0.6f));
            if (terrain_.IsInRiverValley(Flat(where)) || !Decorates()) continue;
            fields_.furniture.Place(fields_.lamp, where, YawOf(right * -side));
        }
    }

    /// At each end that meets a crossroad: traffic lights where the crossroad has them, else a sign to give way.
    void AddSigns(const Street& street) {
        for (const int end : {street.from, street.to}) {
            const RoadNode& node = layout_.nodes[end];
            if (!node.IsCrossroad()) continue;
            const RoadNode& far = layout_.nodes[street.OtherEnd(end)];
            const Vec3 away = Normalized(far.position - node.position), right{away.z, 0, -away.x};
            const float halfWidth = street.HalfWidthAt(node) + kKerbWidth + 0.5f;
            // Traffic keeps to the right, so the arriving side is on the left of the way out.
            const Vec3 where = node.position + away * (node.crossRange + 1.5f) - right * halfWidth;
            // A one-way street gets signs even where the crossroad has lights.
            if (node.lights && !street.oneWay) {
                const float lane = street.lanes > 1 ? node.LaneOffset() * 0.5f : node.LaneOffset();
                if (!Decorates()) AddTrafficLight(where, YawOf(away), node.position + away * node.crossRange - right * lane);
                // Leaves in both parts, so that Decoration doesn't add a sign beside the lights
                // that the other part puts up.
                continue;
            }
            if (!Decorates()) continue;
            // Turned away from the crossroad, towards the traffic that arrives at it.
            fields_.furniture.Place(fields_.warning, where, YawOf(away));
            if (street.oneWay) fields_.furniture.Place(fields_.notice, where + away * 2, YawOf(away));
        }
    }

    /// A post whose lamps follow the light of the lane that arrives beside it.
    void AddTrafficLight(Vec3 where, float yaw, Vec3 lane) {
        Object& post = lights_.Child("Traffic light").At(where).Turned({0, yaw, 0});
        post.Add<MeshRenderer>(models::TrafficLightPost());
        QLLights& lights = post.Add<QLLights>();
        // Raised to the height at which the road network puts its nodes, so that the position lies
        // level with the lanes.
        lights.connectionPosition = lane.WithY(kLaneHeight);
        // Red, yellow, green: the same order as kLampNames and the number given to TrafficLamp,
        // since one index serves all three.
        RefList<Object>* lamps[] = {&lights.redLights, &lights.yellowLights, &lights.greenLights};
        for (int lamp = 0; lamp < 3; ++lamp) {
            Object& lit = post.Child(kLampNames[lamp]);
            lit.Add<MeshRenderer>(models::TrafficLamp(lamp)).castsShadow = false;
            lamps[lamp]->emplace_back(lit);
        }
    }

    static constexpr const char* kLampNames[] = {"Red", "Yellow", "Green"};

    SceneryPart part_;
    const Layout& layout_;
    const TerrainShape& terrain_;
    SceneryGround ground_;
    Fields fields_;
    Object& walls_;
    Object& lights_;
    // One stream for all passes, so an extra draw anywhere changes the town from there on.
    Random random_;
};

} // namespace

// The order of the passes is part of the result: houses need free ground before trees take it, and
// swapping two passes that draw numbers would give another town. Both parts have to be built from
// the same layout to match. The terrain is declared before the planter that refers to it, and so
// is destroyed after it.
void BuildScenery(Scene& scene, const Layout& layout, SceneryPart part) {
    const TerrainShape terrain(layout);
    Planter planter(scene, layout, terrain, part);
    planter.LineStreets();
    planter.FencePlaces();
    planter.PlantGardens();
    planter.PlantWoods();
}

} // namespace bw::town
