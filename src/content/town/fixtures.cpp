#include "content/town/fixtures.h"

#include "content/models/machine/truck.h"
#include "content/models/palette.h"
#include "content/town/layout.h"
#include "content/town/town_models.h"
#include "content/town/yard_stores.h"
#include "engine/modelling/model.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/stores/concrete_spawn_point.h"

namespace bw::town {
namespace {

using namespace palette;

/// A thing that stands in a place, with a box that vehicles cannot pass through.
void AddSolid(Object& place, std::string name, Vec3 at, float yaw, MeshPtr mesh, bool convex = false) {
    Object& solid = place.Child(std::move(name)).At(at).Turned({0, yaw, 0});
    const Bounds box = mesh->bounds();
    solid.Add<MeshRenderer>(mesh);
    if (convex) solid.Add<MeshCollider>(mesh, MeshCollider::Form::Convex);
    else solid.Add<BoxCollider>(box.size(), box.center);
}

/// Many small solids of one place, such as a yard's stacks of goods, drawn as one mesh: each keeps a box of its own,
/// but a dozen pallets cost one draw call rather than a dozen.
class MergedSolids {
public:
    MergedSolids(Object& place, std::string key) : place_(place), key_(std::move(key)) {}
    MergedSolids(const MergedSolids&) = delete;
    MergedSolids& operator=(const MergedSolids&) = delete;
    ~MergedSolids() {
        place_.Child("Merged solids").Add<MeshRenderer>(Cached(key_, [&](Model& m) {
            for (const auto& [mesh, frame] : drawn_) m.Add(*mesh, frame);
        }));
    }

    void Add(std::string name, Vec3 at, float yaw, const MeshPtr& mesh) {
        const Bounds box = mesh->bounds();
        place_.Child(std::move(name)).At(at).Turned({0, yaw, 0}).Add<BoxCollider>(box.size(), box.center);
        drawn_.emplace_back(mesh, Affine::Of(at, Quat::Yaw(yaw)));
    }

private:
    Object& place_;
    std::string key_;
    std::vector<std::pair<MeshPtr, Affine>> drawn_;
};

MeshPtr Hall(Vec3 size, Color walls, Color roof) {
    return Cached(MeshKey("yard hall", size, walls, roof), [&](Model& m) {
        m.Box({0, size.y / 2, 0}, size, walls);
        m.Loft({{-size.x / 2 - 0.3f, size.y, -size.z / 2 - 0.3f},
                {size.x / 2 + 0.3f, size.y, -size.z / 2 - 0.3f},
                {size.x / 2 + 0.3f, size.y, size.z / 2 + 0.3f},
                {-size.x / 2 - 0.3f, size.y, size.z / 2 + 0.3f}},
               {{-size.x / 2 - 0.3f, size.y + 1.6f, -0.05f},
                {size.x / 2 + 0.3f, size.y + 1.6f, -0.05f},
                {size.x / 2 + 0.3f, size.y + 1.6f, 0.05f},
                {-size.x / 2 - 0.3f, size.y + 1.6f, 0.05f}},
               roof);
        const int doors = std::max(1, int(size.x / 9));
        for (int i = 0; i < doors; ++i) {
            const float x = (float(i) - float(doors - 1) / 2) * (size.x / float(doors));
            m.Panel({x, size.y * 0.38f, size.z / 2 + 0.03f}, kForward, {5, size.y * 0.72f}, kSteel.Shaded(0.9f));
            m.Row(4, kUp * (size.y * 0.16f), [&] {
                m.Panel({x, size.y * 0.1f, size.z / 2 + 0.04f}, kForward, {5, 0.08f}, kDarkSteel);
            });
        }
        m.Row(int(size.x / 4), kRight * 4, [&] {
            m.Panel({-size.x / 2 + 2, size.y - 1, -size.z / 2 - 0.03f}, kBack, {2.4f, 0.8f}, Glossy(kDarkGlass));
        });
        m.DarkenTowards(0, 1.5f, 0.8f);
    });
}

/// Under the plant's tower, between its legs, from the plant's origin.
constexpr Vec3 kConcreteBay{0, 2, -5};

MeshPtr ConcretePlant() {
    return Cached("concrete plant", [](Model& m) {
        constexpr float kSilo = 2.2f, kLegs = 5;
        m.Row(3, kRight * 5.4f, [&] {
            m.Cylinder({-5.4f, kLegs, 4}, {-5.4f, kLegs + 12, 4}, kSilo, kOffWhite, 14);
            m.Cone({-5.4f, kLegs, 4}, {-5.4f, kLegs - 2, 4}, kSilo, 0.4f, kOffWhite, 14);
            m.Cone({-5.4f, kLegs + 12, 4}, {-5.4f, kLegs + 12.8f, 4}, kSilo, 0.3f, kSteel, 14);
            m.Ring(4, kUp, [&] {
                m.Beam({-5.4f + 1.6f, 0, 4 + 1.6f}, {-5.4f + 1.3f, kLegs, 4 + 1.3f}, {0.2f, 0.2f}, kYellow);
            });
        });
        // The tower that weighs and mixes, over a bay that a mixer drives under.
        m.Box({0, 8, -5}, {7, 6, 6}, kYellow);
        m.Box({0, 12, -5}, {5, 2, 5}, kOffWhite);
        m.Mirrored([&] { m.Box({3.2f, 2.5f, -5}, {0.6f, 5, 6}, kDarkSteel); });
        m.Cone({0, 5, -5}, {0, 3.6f, -5}, 1.6f, 0.35f, kSteel, 10);
        m.Beam({-5.4f, kLegs + 11, 4}, {0, 10.5f, -3}, {1, 0.8f}, kSteel);
        m.Panel({0, 9, -1.97f}, kForward, {5, 0.8f}, kRed);
        m.DarkenTowards(0, 1.5f, 0.8f);
    });
}

MeshPtr Heap(float radius, float height, Color color) {
    return Cached(MeshKey("yard heap", radius, height, color), [&](Model& m) {
        m.Lathe(kZero, kUp,
                {{0, 0}, {radius, 0}, {radius * 0.7f, height * 0.55f}, {radius * 0.25f, height}, {0, height}}, color,
                12);
        m.Deform([&](Vec3 p) { return p * (1 + 0.08f * std::sin(std::atan2(p.x, p.z) * 5)); });
        m.Facet();
    });
}

MeshPtr LogPile(int rows, float length) {
    return Cached(MeshKey("log pile", rows, length), [&](Model& m) {
        constexpr float kRadius = 0.28f;
        for (int row = 0; row < rows; ++row) {
            const int logs = rows * 2 - row;
            for (int i = 0; i < logs; ++i) {
                const float x = (float(i) - float(logs - 1) / 2) * kRadius * 2;
                const float y = kRadius + float(row) * kRadius * 1.7f;
                m.Cylinder({x, y, -length / 2}, {x, y, length / 2}, kRadius * (0.9f + 0.1f * float(i % 3)), kWood, 7);
            }
        }
        m.Mirrored([&] { m.Box({float(rows) * kRadius * 2.2f, 1, 0}, {0.18f, 2, 0.18f}, kDarkWood, Model::kSharp); });
    });
}

MeshPtr Stack(Vec3 size, Color color) {
    return Cached(MeshKey("yard stack", size, color), [&](Model& m) {
        m.Box({0, 0.07f, 0}, {size.x + 0.1f, 0.14f, size.z + 0.1f}, kTimber, Model::kSharp);
        m.Box({0, 0.14f + size.y / 2, 0}, size, color);
        m.Row(int(size.y / 0.45f), kUp * 0.45f, [&] {
            m.Panel({0, 0.4f, size.z / 2 + 0.01f}, kForward, {size.x, 0.04f}, color.Shaded(0.75f));
        });
    });
}

/// Shelves of steel with pallets on two levels.
MeshPtr Rack() {
    return Cached("yard rack", [](Model& m) {
        constexpr float kLength = 14, kDepth = 1.4f, kHeight = 4.4f;
        m.Row(5, kRight * (kLength / 4), [&] {
            m.Mirrored([&] { m.Box({-kLength / 2 + 0.1f, kHeight / 2, kDepth / 2}, {0.12f, kHeight, 0.12f}, kBlue); });
        });
        for (const float level : {0.2f, 2.2f}) {
            m.Mirrored([&] { m.Box({0, level, kDepth / 2}, {kLength, 0.14f, 0.1f}, kOrange); });
            m.Row(6, kRight * 2.3f, [&] {
                m.Box({-kLength / 2 + 1.3f, level + 0.55f, 0}, {1.2f, 0.8f, 1.1f}, level > 1 ? kRoofTile : kBrick);
            });
        }
    });
}

MeshPtr OpenShed(Vec3 size) {
    return Cached(MeshKey("open shed", size), [&](Model& m) {
        m.Row(int(size.x / 6) + 1, kRight * 6, [&] {
            for (const float z : {-size.z / 2, size.z / 2})
                m.Box({-size.x / 2, size.y / 2, z}, {0.4f, size.y, 0.4f}, kDarkWood);
        });
        m.Box({0, size.y + 0.2f, 0}, {size.x + 1.2f, 0.4f, size.z + 1.2f}, kRust.Shaded(0.9f));
        m.Box({0, 1.5f, -size.z / 2 + 0.3f}, {size.x, 3, 0.3f}, kWood);
        m.Box({0, 0.9f, 0}, {size.x * 0.8f, 1, 1.4f}, kSteel);
    });
}

MeshPtr Office(Color walls) {
    return Cached(MeshKey("yard office", walls), [&](Model& m) {
        m.Add(*models::House({.width = 14, .depth = 9, .storeys = 2, .roof = models::Roof::Flat}), {}, walls);
        m.Box({0, 6.9f, 4.7f}, {8, 1.2f, 0.2f}, kYellow);
        m.Panel({0, 6.9f, 4.81f}, kForward, {7, 0.5f}, kCharcoal);
    });
}

void BuildBase(Object& base) {
    AddSolid(base, "Garage", {-18, 0, -33}, 0, Hall({32, 8, 14}, kCream, kSlate));
    AddSolid(base, "Office", {24, 0, -35}, 0, Office(kOffWhite));
    // Against the fence beyond the back row's end, off the lane down which machines come round into the bays.
    AddSolid(base, "Fuel", {36, 0, -16}, 90, Stack({3, 2.2f, 1.6f}, kYellow));
}

void BuildStore(Object& store) {
    AddSolid(store, "Warehouse", {0, 0, -18}, 0, Hall({34, 9, 16}, kBlue.Shaded(1.25f), kSteel));
    // The store's own stacks keep to the fence, off the ground before the rows of bought pieces and of supplies, where
    // the forklift swings round to line up with the next piece: the long ones lie along the side fence, beyond the end
    // of the bundles' row, for the forks come in at the last bundle from straight before it.
    const struct {
        Vec3 at;
        float yaw;
        Vec3 size;
        Color color;
    } stacks[] = {{{-31, 0, 6}, 0, {1.2f, 1.1f, 1.2f}, kBrick},     {{-28, 0, 6}, 0, {1.2f, 1.1f, 1.2f}, kBrick},
                  {{-31, 0, 10}, 0, {1.2f, 0.9f, 1.2f}, kRoofTile}, {{32.5f, 0, 10}, 90, {5, 1.2f, 1.2f}, kTimber},
                  {{30, 0, 10}, 90, {6, 0.8f, 1.4f}, kSteel},       {{-28, 0, 10}, 0, {1.2f, 1.1f, 1.2f}, kConcrete}};
    MergedSolids goods(store, "store goods");
    int i = 0;
    for (const auto& stack : stacks)
        goods.Add(fmt::format("Stack {}", ++i), stack.at, stack.yaw, Stack(stack.size, stack.color));
    // Pallets waiting along the fence, and shelves of them.
    constexpr Color kGoods[] = {kBrick, kRoofTile, kConcrete, kBrick.Shaded(0.85f), kTimber};
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 5; ++column)
            goods.Add(fmt::format("Pallet {}", ++i), {-30 + float(column) * 2.2f, 0, -4 - float(row) * 2.4f}, 0,
                      Stack({1.2f, 0.8f + 0.2f * float((row + column) % 3), 1.2f}, kGoods[(row * 5 + column) % 5]));
    goods.Add("Rack", {28, 0, -4}, 90, Rack());
}

/// The plant is solid where it stands on the ground: its silos, the walls on either side of the bay, and the tower
/// above it. One box round all of it would fill the bay and push out the mixer that drives in.
Object& AddConcretePlant(Object& pit, Vec3 at) {
    // Turned so that its bay opens towards the yard's gate, with room in front for a mixer to line up and back out.
    Object& plant = pit.Child("Concrete plant").At(at).Turned({0, 180, 0});
    plant.Add<MeshRenderer>(ConcretePlant());
    const struct {
        std::string_view name;
        Vec3 center, size;
    } solids[] = {{"Silos", {0, 8.9f, 4}, {15.2f, 17.8f, 4.4f}},
                  {"Left wall", {-3.2f, 2.5f, -5}, {0.6f, 5, 6}},
                  {"Right wall", {3.2f, 2.5f, -5}, {0.6f, 5, 6}},
                  {"Tower", {0, 9, -5}, {7, 8, 6}}};
    for (const auto& solid : solids) plant.Child(std::string(solid.name)).Add<BoxCollider>(solid.size, solid.center);
    return plant;
}

/// The bay under the plant's mixing tower, where a mixer stands to be filled from the company's concrete.
void AddConcreteBay(Object& plant) {
    Object& bay = plant.Child("Concrete bay").At(kConcreteBay);
    bay.Add<BoxCollider>(Vec3{5, 4, 6}).SetTrigger(true);
    // The concrete that runs from the tower's cone into the mixer's hopper while the bay fills it.
    auto& falling = bay.Child("Spout").At({0, 1.5f, 0}).Add<ParticleSystem>();
    falling.color = kWetConcrete;
    falling.startSize = 0.35f;
    falling.lifetime = 0.5f;
    falling.gravityScale = 1;
    falling.emissionRate = 60;
    auto& spout = bay.Add<ConcreteSpawnPoint>();
    if (const Ref<Product> concrete = Resources::Load<Product>("Products/Concrete")) spout.products = {concrete};
}

void BuildGravelPit(Object& pit) {
    constexpr Vec3 kPlant{-26, 0, -18};
    AddConcreteBay(AddConcretePlant(pit, kPlant));
    AddSolid(pit, "Gravel heap", {18, 0, -22}, 0, Heap(9, 4.5f, kGravel), true);
    AddSolid(pit, "Sand heap", {34, 0, -12}, 30, Heap(7, 3.5f, kSand), true);
    AddSolid(pit, "Dirt dump", {30, 0, 18}, 0, Heap(10, 2.5f, kDarkSoil), true);
    AddSolid(pit, "Office", {-36, 0, 26}, 90, Stack({6, 2.6f, 2.4f}, kOffWhite));
}

void BuildSawmill(Object& mill) {
    AddSolid(mill, "Shed", {-12, 0, -20}, 0, OpenShed({24, 6, 12}));
    AddSolid(mill, "Timber truck", {16, 0, -2}, 180, bw::models::ParkedTimberTruck());
    AddSolid(mill, "Sawdust", {26, 0, -24}, 0, Heap(5, 2.5f, kTimber.Shaded(0.9f)), true);
    MergedSolids piles(mill, "sawmill piles");
    piles.Add("Logs 1", {14, 0, -20}, 90, LogPile(3, 9));
    piles.Add("Logs 2", {24, 0, -8}, 90, LogPile(2, 9));
    piles.Add("Timber 1", {-24, 0, 8}, 0, Stack({5, 1.2f, 1.4f}, kTimber));
    piles.Add("Timber 2", {-24, 0, 13}, 0, Stack({5, 1.6f, 1.4f}, kTimber));
    piles.Add("Logs 3", {-10, 0, -6}, 90, LogPile(3, 8));
    // Off the middle of the yard and the open ground before the row, where a truck drives in to be loaded and turns.
    piles.Add("Logs 4", {-28, 0, 20}, 90, LogPile(2, 7));
    piles.Add("Timber 3", {-14, 0, 4}, 90, Stack({4, 1.4f, 1.4f}, kTimber.Shaded(0.95f)));
    piles.Add("Hut", {-28, 0, -4}, 90, Stack({5, 2.6f, 2.4f}, kGreen.Shaded(1.2f)));
}

} // namespace

void BuildFixtures(Scene& scene, const Layout& layout) {
    Object& root = scene.Root("Fixtures");
    const auto at = [&](std::string_view name) -> Object& {
        const Place& place = layout.PlaceNamed(name);
        return root.Child(place.name).At(place.position).Turned({0, place.yaw, 0});
    };
    BuildBase(at("Base"));
    Object& store = at("Products Store");
    BuildStore(store);
    AddStoreYard(store, {.store = "ProductsStore",
                         .firstSpot = {-18, 0, 18},
                         .spots = 9,
                         .bundleSpots = 3,
                         .contractSpots = 6,
                         .borders = {70, 0, 60},
                         .rental = "StoreForklift",
                         .rentalAt = {24, 0, 16}});
    Object& pit = at("Gravel Pit");
    BuildGravelPit(pit);
    AddStoreYard(
        pit, {.store = "GravelPit", .borders = {90, 0, 76}, .rental = "GravelPitForklift", .rentalAt = {-6, 0, -18}});
    AddDirtDump(*pit.Find("Dirt dump"));
    Object& mill = at("Sawmill");
    BuildSawmill(mill);
    AddStoreYard(mill, {.store = "Sawmill",
                        .firstSpot = {-22, 0, 24},
                        .spots = 6,
                        .contractSpots = 4,
                        .borders = {70, 0, 64},
                        .rental = "SawmillForklift",
                        .rentalAt = {18, 0, 24}});
}

} // namespace bw::town
