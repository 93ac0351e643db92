#include "content/menu_backdrop.h"

#include "content/fleet/tipper.h"
#include "content/models/dumptruck/dump_truck.h"
#include "content/models/excavator/heavy_excavator.h"
#include "content/models/palette.h"
#include "content/town/town_models.h"
#include "engine/core/random.h"
#include "engine/modelling/model.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene.h"
#include "game/ground/materials/mesh_mixer.h"
#include "game/scenery/menu_scenery.h"
#include "game/scenery/sky_rotation.h"

namespace bw {
namespace {

using namespace palette;

/// Where the picture stands: at the town's height, so that it is lit and fogged as the town is, but far enough east of
/// it that neither the picture's camera nor the level's, which both draw while the level loads, sees the other's world.
constexpr Vec3 kCenter{10000, 55, 2506};
constexpr float kMeadowRadius = 1400; ///< Metres; the hills and the fog hide its edge.
constexpr float kFarClip = 2000;      ///< Metres.

// The street runs along x in front of the camera; the lot lies across it, the houses line its far side beyond.
constexpr float kStreetZ = 0, kStreetWidth = 7, kPavementWidth = 2.5f;
constexpr float kLotX = 10, kLotZ = 14;
constexpr Vec2 kLotSize{26, 16};

// The machines stand right of the middle, where the menus' columns leave them in sight.
constexpr Vec3 kEye{kLotX - 4, 9, -11};
constexpr Vec3 kTarget{kLotX - 10, 1.5f, 16};
constexpr float kFieldOfView = 46;

constexpr Color kWallPaints[] = {kPlaster, kCream, Color::Hex(0xe8c9a0), Color::Hex(0xd9e2d0), kOffWhite};

Object& Put(Object& picture, std::string name, Vec3 at, float yaw = 0) {
    return picture.Child(std::move(name)).At(at).Turned({0, yaw, 0});
}

MeshPtr Meadow() {
    return Cached("menu meadow", [](Model& m) {
        m.Panel(kZero, kUp, {kMeadowRadius * 2, kMeadowRadius * 2}, kMeadow);
    });
}

/// Asphalt with a dashed middle line between kerbed pavements, long enough to leave the picture on both sides.
MeshPtr Street() {
    return Cached("menu street", [](Model& m) {
        constexpr float kLength = 220, kDash = 3, kGap = 4;
        m.Box({0, 0.03f, 0}, {kLength, 0.06f, kStreetWidth}, kAsphalt, Model::kSharp);
        for (float x = -kLength / 2; x < kLength / 2; x += kDash + kGap)
            m.Box({x, 0.065f, 0}, {kDash, 0.01f, 0.15f}, kRoadPaint, Model::kSharp);
        for (const float side : {-1.0f, 1.0f}) {
            const float z = side * (kStreetWidth + kPavementWidth) / 2;
            m.Box({0, 0.08f, z}, {kLength, 0.16f, kPavementWidth}, kPavement, 0.03f);
        }
    });
}

/// The lot's bare soil and the heaps of what has been dug from it.
MeshPtr Lot() {
    return Cached("menu lot", [](Model& m) {
        m.Box({0, 0.03f, 0}, {kLotSize.x, 0.06f, kLotSize.y}, kSoil, Model::kSharp);
        m.Ellipsoid({6, 0, 3}, {3.2f, 1.6f, 2.6f}, kSoil.Shaded(0.95f), 9);
        m.Ellipsoid({8, 0, 1}, {2, 1, 1.8f}, kSoil.Shaded(1.05f), 8);
        m.Facet();
    });
}

/// The building that comes next on the lot: a fresh slab with a pallet of bricks on it.
MeshPtr Slab() {
    return Cached("menu slab", [](Model& m) {
        m.Box({0, 0.2f, 0}, {9, 0.4f, 7}, kConcrete, 0.04f);
        m.Box({2.5f, 0.48f, -1.5f}, {1.2f, 0.16f, 1}, kWood, 0.02f);
        m.Box({2.5f, 0.96f, -1.5f}, {1.1f, 0.8f, 0.95f}, kBrick, 0.03f);
        m.Box({1, 0.48f, 1.8f}, {1.2f, 0.16f, 1}, kWood, 0.02f);
        m.Box({1, 0.8f, 1.8f}, {1.1f, 0.5f, 0.95f}, kBrick, 0.03f);
    });
}

void AddLand(Object& picture) {
    const MaterialPtr ground = Material::Make({"ground"});
    ground->SetFloat("_Mottle", 0.16f);
    Put(picture, "Meadow", {}).Add<MeshRenderer>(Meadow(), ground).castsShadow = false;
    Put(picture, "Hills", {}).Add<MeshRenderer>(town::models::RollingHills(kMeadowRadius), ground).castsShadow = false;
    Put(picture, "Street", {0, 0, kStreetZ}).Add<MeshRenderer>(Street()).castsShadow = false;
    Put(picture, "Lot", {kLotX, 0, kLotZ}).Add<MeshRenderer>(Lot(), ground);
    Put(picture, "Slab", {kLotX - 14, 0, kLotZ + 2}).Add<MeshRenderer>(Slab());
}

/// The excavator swings a full bucket over the truck's tub, which is half full already.
void AddMachines(Object& picture) {
    using namespace models;
    Object& excavator = Put(picture, "Excavator", {kLotX + 4, 0.06f, kLotZ + 4}, 200);
    excavator::BuildHeavyExcavator(excavator);
    excavator.FindDescendant(excavator::kUpper)->transform().SetLocalEuler({0, 60, 0});
    excavator.FindDescendant(excavator::kBoom)->transform().SetLocalEuler({-30, 0, 0});
    excavator.FindDescendant(excavator::kArm)->transform().SetLocalEuler({40, 0, 0});
    excavator.FindDescendant(excavator::kBucket)->transform().SetLocalEuler({-60, 0, 0});

    Object& truck = Put(picture, "Dump truck", {kLotX - 2, 0.06f, kLotZ + 2}, 90);
    dumptruck::BuildDumpTruck(truck);
    MeshMixer& load = fleet::AddTipperHeap(*truck.FindDescendant(dumptruck::kTipper), fleet::DumpTruckLoad(truck));
    load.quantity = 0.5f;
    load.UpdateMesh();
}

/// Finished houses across the street and beside the lot, with trees between and behind them.
void AddHouses(Object& picture) {
    using namespace town::models;
    const HouseShape shapes[] = {{10, 9, 2, Roof::Gable, 1}, {8, 8, 2, Roof::Hip, 0},    {9, 8, 1, Roof::Gable, 0},
                                 {12, 8, 2, Roof::Hip, 2},   {9, 10, 2, Roof::Gable, 2}, {7, 9, 1, Roof::Gable, 3}};
    Random random(11);
    float x = -60;
    for (int i = 0; x < 60; ++i) {
        const HouseShape& shape = shapes[i % std::size(shapes)];
        const bool lot = x > kLotX - 24 && x < kLotX + 14;
        if (!lot) {
            Object& house = Put(picture, "House", {x + shape.width / 2, 0, kLotZ + 2 + shape.depth / 2}, 180);
            house.Add<MeshRenderer>(House(shape)).paint = random.Pick(kWallPaints);
        }
        // A second row behind, seen over the lot.
        const HouseShape& behind = shapes[(i + 3) % std::size(shapes)];
        Put(picture, "House", {x + behind.width / 2, 0, kLotZ + 24}, 180 + random.Range(-6.0f, 6.0f))
            .Add<MeshRenderer>(House(behind))
            .paint = random.Pick(kWallPaints);
        x += std::max(shape.width, behind.width) + random.Range(3.0f, 7.0f);
    }
    // Houses on the near side, behind the camera's shoulder, close the street to the left.
    Put(picture, "Shop", {-30, 0, -(kStreetWidth / 2 + kPavementWidth + 6)}, 0).Add<MeshRenderer>(Shop(12, 10, 1));

    for (int i = 0; i < 34; ++i) {
        const Vec3 at{random.Range(-90.0f, 90.0f), 0, random.Range(kLotZ + 34, 160.0f)};
        const float height = random.Range(6.0f, 12.0f);
        const MeshPtr tree = random.Chance(0.3f) ? Conifer(RoundToInt(height)) : BroadleafTree(RoundToInt(height));
        Put(picture, "Tree", at, random.Range(0.0f, 360.0f)).Add<MeshRenderer>(tree);
    }
    for (const float treeX : {kLotX - 25, kLotX + 17, kLotX + 24})
        Put(picture, "Tree", {treeX, 0, kLotZ + 6}, treeX * 7).Add<MeshRenderer>(BroadleafTree(8));
    for (const float lampX : {-30.0f, -8.0f, 32.0f})
        Put(picture, "Lamp", {lampX, 0.16f, kStreetWidth / 2 + 0.6f}, 180).Add<MeshRenderer>(StreetLamp());
}

Camera& AddDaylight(Object& picture) {
    picture.Child("Sun").Turned(Sun::kAfternoonEuler).Add<Sun>();
    Object& sky = picture.Child("Sky");
    sky.Add<Sky>();
    sky.Add<SkyRotation>();
    Object& camera = Put(picture, "Camera", kEye).Tagged(Camera::kMainTag);
    camera.transform().LookAt(kCenter + kTarget);
    Camera& lens = camera.Add<Camera>();
    lens.fieldOfView = kFieldOfView;
    lens.farClip = kFarClip;
    return lens;
}

} // namespace

MenuScenery& ShowMenuBackdrop(Scene& scene) {
    if (const Ref<MenuScenery> shown = MenuScenery::Current()) return *shown;
    Object& picture = scene.Root("MenuBackdrop").At(kCenter);
    AddLand(picture);
    AddMachines(picture);
    AddHouses(picture);
    auto& scenery = picture.Add<MenuScenery>();
    scenery.view = AddDaylight(picture);
    return scenery;
}

} // namespace bw
