#include "content/buildings/ground_works.h"

#include "content/buildings/pit.h"
#include "content/models/palette.h"
#include "content/town/road_geometry.h"
#include "engine/modelling/model.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/sites/on_map_area.h"
#include "game/construction/tasks/dirt_delivery_mono_task.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/clearing/bulldozing_ground.h"
#include "game/ground/clearing/rolling_ground.h"
#include "game/ground/concrete/concrete_ground.h"
#include "game/ground/concrete/pillars_ground.h"
#include "game/ground/concrete/simple_splited_cement_ground.h"
#include "game/ground/pit/building_ground.h"
#include "game/layers.h"

#include <fmt/core.h>

#include <cmath>

namespace bw::buildings {
namespace {

constexpr float kSlabThickness = 0.3f; ///< Metres of a poured slab or floor.
constexpr float kSlabSpacing = 0.5f;   ///< Metres between a slab's vertices: a pour's cone spans many.
constexpr float kLift = 0.02f;         ///< Metres over the pit's surface, so that a pour's ray meets the slab first.
constexpr float kBoardHeight = 0.45f;  ///< Of the formwork's boards, a little over the slab's top.
constexpr float kBoardWidth = 0.06f;
constexpr float kFoundationHeight = 14; ///< Metres of the box inside which mixers and the pump's hose may pour.
constexpr float kPillarWidth = 0.6f;
constexpr float kPierHeight = 0.6f;    ///< Of a pier under a column, over the pit's surface.
constexpr float kOldSlabHeight = 0.3f; ///< Of the old slab's top over its own base.
// Shares at which a step is done. A chute's cone fills only part of a slab, and a model fill reports before a pour.
constexpr float kChuteSlabShare = 0.55f;
constexpr float kPumpedSlabShare = 0.7f;
constexpr float kPillarsShare = 0.95f;
constexpr float kFloorsShare = 0.95f;
constexpr float kRollShare = 0.8f;
constexpr float kBreakShare = 0.8f;
constexpr float kHaulShare = 0.5f;

Ref<Product> ProductNamed(std::string_view name) { return Folders::Find<Product>(name, Folders::kProducts); }

float Surface() { return town::kAsphaltLift; }

template <class Slot = MonoTask>
Slot& AddSlot(Object& building, const ConstructionTask& step, int queue, float share) {
    Slot& slot = building.Child(fmt::format("{} {}", step.taskName, queue)).Add<Slot>();
    slot.taskAsset = const_cast<ConstructionTask&>(step);
    slot.queue = queue;
    slot.minRequiredPercent = share;
    return slot;
}

/// A ground's object, turned so that its mesh's local z is the world's up.
Object& Upright(Object& parent, std::string name, float height) {
    return parent.Child(std::move(name)).At({0, height, 0}).Turned({-90, 0, 0}).OnLayer(layers::kBuilding);
}

/// The boards that hold a rectangle's concrete, standing on its edge.
void Boards(Model& m, Vec3 centre, Vec2 size) {
    const Color wood = palette::kWood;
    const float y = centre.y + kBoardHeight / 2;
    const float outX = size.x / 2 + kBoardWidth / 2, outZ = size.y / 2 + kBoardWidth / 2;
    for (const float side : {-1.f, 1.f}) {
        m.Box({centre.x, y, centre.z + side * outZ}, {size.x + 2 * kBoardWidth, kBoardHeight, kBoardWidth}, wood,
              Model::kSharp);
        m.Box({centre.x + side * outX, y, centre.z}, {kBoardWidth, kBoardHeight, size.y}, wood, Model::kSharp);
    }
}

/// Put up by its step as it starts.
Object& Formwork(Object& parent, const std::string& key, const std::function<void(Model&)>& build) {
    Object& frame = parent.Child("Formwork");
    frame.Add<MeshRenderer>(Cached("formwork " + key, build));
    frame.SetActive(false);
    return frame;
}

/// Leaving it stops a pour: it reaches high enough for the pump's hose, and lies off the pour's ray.
void AddFoundationBox(Object& slot, Vec2 size) {
    Object& box = slot.Child("Foundation").Tagged("ConcreteFoundation").OnLayer(layers::kIgnoreRaycast);
    box.Add<BoxCollider>(Vec3{size.x + 4, kFoundationHeight, size.y + 4}, Vec3{0, kFoundationHeight / 2 - 1, 0})
        .SetTrigger(true);
}

/// The fill's state is in the slab's vertex colours; its look comes from here.
MaterialPtr SlabMaterial() {
    MaterialPtr material = Material::Make(Shader{"slab"});
    material->name = "poured slab";
    material->colors["_Bed"] = Lerp(palette::kSand, palette::kSoil, 0.3f);
    material->colors["_Wet"] = palette::kConcrete.Shaded(0.6f);
    material->colors["_Full"] = palette::kConcrete;
    return material;
}

/// The breaking's state is in the old slab's vertex colours, as on the pit below; its look comes from here.
MaterialPtr OldSlabMaterial() {
    MaterialPtr material = Material::Make(Shader{"old_slab"});
    material->name = "old slab";
    material->colors["_Whole"] = palette::kConcrete.Shaded(0.8f);
    material->colors["_Broken"] = palette::kConcrete.Shaded(0.9f);
    material->colors["_Gaps"] = palette::kDarkSoil;
    return material;
}

std::string Key(Vec2 size) { return fmt::format("{}x{}", size.x, size.y); }

void AddSlab(Object& building, const ConstructionTask& step, int queue, Vec2 footprint, bool pumped) {
    auto& slot = AddSlot<GroundMonoTask>(building, step, queue, pumped ? kPumpedSlabShare : kChuteSlabShare);
    Object& work = slot.object();
    const float base = Surface() + kLift;
    Object& slabObject = Upright(work, "Slab", base);
    const MeshPtr grid = GridMesh(footprint, kSlabSpacing);
    slabObject.Add<MeshRenderer>(grid, SlabMaterial()).castsShadow = false;
    slabObject.Add<MeshCollider>(grid);
    auto& slab = slabObject.Add<ConcreteGround>();
    slab.allVertsAvailable = true;
    slab.rotate = false;
    slab.maxHeapHeight = kSlabThickness;
    slab.product = ProductNamed("Concrete");
    slab.requeredConcreteAmount =
        int(std::ceil(footprint.x * footprint.y * kSlabThickness * CementParentGround::literToMeterConverter));
    slab.frame = Formwork(work, "slab " + Key(footprint), [&](Model& m) { Boards(m, {0, base, 0}, footprint); });
    Object& finished = work.Child("Finished slab");
    finished.Add<MeshRenderer>(Cached("slab " + Key(footprint), [&](Model& m) {
        m.Box({0, base + kSlabThickness / 2, 0}, {footprint.x, kSlabThickness, footprint.y}, palette::kConcrete,
              Model::kSharp);
    }));
    finished.Add<BoxCollider>(Vec3{footprint.x, kSlabThickness, footprint.y}, Vec3{0, base + kSlabThickness / 2, 0});
    slab.finalMesh = finished;
    AddFoundationBox(work, footprint);
}

/// Two rows of pillars in the hole, for a building without columns.
std::vector<Vec2> PillarPlaces(Vec2 footprint) {
    const float x = std::min(footprint.x / 2 - 1, 2.2f), z = std::min(footprint.y / 2 - 1, 2.2f);
    return {{-x, -z}, {0, -z}, {x, -z}, {-x, z}, {0, z}, {x, z}};
}

MeshPtr PillarCaps(const std::vector<Vec2>& places) {
    auto mesh = std::make_shared<Mesh>();
    const float step = kPillarWidth / 2;
    for (const Vec2 place : places) {
        const int first = Count(mesh->vertices);
        // The pillar's plan is local x and y; the ground is turned so that local -y is the world's +z.
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i)
                mesh->vertices.push_back({place.x + float(i - 1) * step, -place.y + float(j - 1) * step, 0});
        for (int j = 0; j < 2; ++j)
            for (int i = 0; i < 2; ++i) {
                const int c = first + j * 3 + i;
                mesh->triangles.insert(mesh->triangles.end(), {c, c + 4, c + 3, c, c + 1, c + 4});
            }
    }
    mesh->colors.assign(mesh->vertices.size(), kWhite);
    return mesh;
}

/// The pillars that carry the building: a pier under each of its columns, standing on the pit, or for a building
/// without columns two rows in its hole, rising from the hole's floor to the surface. Each is a flat cap that rises as
/// it fills, inside boards a little taller than it.
void AddPillars(Object& building, const ConstructionTask& step, int queue, const GroundPlan& plan,
                const BuildingGround& pit) {
    auto& slot = AddSlot<GroundMonoTask>(building, step, queue, kPillarsShare);
    Object& work = slot.object();
    const bool piers = !plan.columns.empty();
    const float height = piers ? kPierHeight : pit.maxHoleDepth;
    const float foot = (piers ? Surface() : Surface() - height) + kLift;
    const std::vector<Vec2> places = piers ? plan.columns : PillarPlaces(plan.footprint);
    Object& capsObject = Upright(work, "Pillars", foot);
    capsObject.Add<MeshRenderer>(PillarCaps(places));
    auto& pillars = capsObject.Add<PillarsGround>();
    // A pillar's nine vertices share its whole plan, so that a pour takes the litres of its full width.
    pillars.spaceBetweenVerts = kPillarWidth;
    pillars.maxHeight = height;
    pillars.product = ProductNamed("Concrete");
    // Each box stands over its cap from the foot to above the surface, so that a pour from above meets it first; a
    // pier's ends at its boards, below a chute that pours into them.
    Object& boxes = capsObject.Child("Boxes").OnLayer(layers::kBuilding);
    pillars.collidersContainer = boxes;
    const float tall = piers ? height + 0.15f : height + 1;
    for (const Vec2 place : places) {
        auto& box = boxes.Child("Box")
                        .At({place.x, -place.y, 0})
                        .OnLayer(layers::kBuilding)
                        .Add<BoxCollider>(Vec3{kPillarWidth, kPillarWidth, tall}, Vec3{0, 0, tall / 2});
        box.SetTrigger(true);
        pillars.hitColliders.push_back(box);
    }
    std::string key = fmt::format("pillars {} {} {}", Key(plan.footprint), height, piers);
    for (const Vec2 place : places) key += fmt::format(" {},{}", place.x, place.y);
    pillars.frames = Formwork(work, key, [&](Model& m) {
        const float boards = piers ? foot - kLift : foot + height - kBoardHeight + 0.1f;
        const float tallBoards = piers ? height + 0.1f : kBoardHeight;
        for (const Vec2 place : places) {
            Boards(m, {place.x, boards + (tallBoards - kBoardHeight), place.y}, {kPillarWidth, kPillarWidth});
            if (piers) Boards(m, {place.x, boards, place.y}, {kPillarWidth, kPillarWidth});
        }
    });
    Object& finished = work.Child("Finished pillars");
    finished.Add<MeshRenderer>(Cached(key, [&](Model& m) {
        for (const Vec2 place : places)
            m.Box({place.x, foot + height / 2, place.y}, {kPillarWidth, height, kPillarWidth}, palette::kConcrete,
                  Model::kSharp);
    }));
    pillars.finishedObject = finished;
    AddFoundationBox(work, plan.footprint);
}

/// A quarter of a floor: its top, which the fill raises, over its bottom. Each is reshaped as it fills, so each has a
/// mesh of its own.
MeshPtr FloorForm(Vec2 size) {
    Model m;
    const float x = size.x / 2, y = size.y / 2;
    for (const float z : {0.f, kSlabThickness}) {
        const Vec3 normal{0, 0, z > 0 ? 1.f : -1.f};
        const Color color = palette::kConcrete;
        m.AddQuad(m.AddVertex({-x, -y, z}, normal, color), m.AddVertex({x, -y, z}, normal, color),
                  m.AddVertex({x, y, z}, normal, color), m.AddVertex({-x, y, z}, normal, color));
    }
    return m.Build("floor form");
}

/// The floor plate in four forms, filled alike by the pump wherever its hose pours.
void AddModelFloors(Object& building, const ConstructionTask& step, int queue, Vec2 footprint) {
    auto& slot = AddSlot<GroundMonoTask>(building, step, queue, kFloorsShare);
    Object& work = slot.object();
    const float base = Surface() + kLift;
    Object& formsObject = Upright(work, "Floors", base);
    const MeshPtr plate = GridMesh(footprint, 1);
    plate->colors.assign(plate->vertices.size(), Color::Bytes(0, 0, 0, 255)); // Empty, for the bed's look.
    formsObject.Add<MeshRenderer>(plate, SlabMaterial()).castsShadow = false;
    formsObject.Add<MeshCollider>(plate);
    auto& floors = formsObject.Add<SimpleSplitedCementGround>();
    floors.product = ProductNamed("Concrete");
    floors.requiredCementTotal = footprint.x * footprint.y * kSlabThickness * CementParentGround::literToMeterConverter;
    Object& models = formsObject.Child("Forms");
    floors.cementObjectsContainer = models;
    const Vec2 quarter = footprint / 2;
    for (const float x : {-1.f, 1.f})
        for (const float y : {-1.f, 1.f}) {
            Object& model = models.Child("Form").At({x * quarter.x / 2, y * quarter.y / 2, 0});
            model.Add<MeshRenderer>(FloorForm(quarter));
            auto& fill = model.Add<HeightNormalDependenMeshExpantion>();
            // The top rises evenly from under the bed, where an empty form's concrete is hidden, to the full floor.
            fill.maxMultiplier = -(kSlabThickness + 0.03f);
            fill.offset = 1;
        }
    Object& frame = Formwork(work, "floors " + Key(footprint), [&](Model& m) {
        Boards(m, {0, base, 0}, footprint);
        m.Box({0, base + kBoardHeight / 2, 0}, {kBoardWidth, kBoardHeight, footprint.y}, palette::kWood, Model::kSharp);
        m.Box({0, base + kBoardHeight / 2, 0}, {footprint.x, kBoardHeight, kBoardWidth}, palette::kWood, Model::kSharp);
    });
    // The forms' boards stand while the floors are poured, and are struck after.
    slot.additionalStuff.push_back({.additionalObject = frame, .enableOnStart = true, .disableOnEnd = true});
    AddFoundationBox(work, footprint);
}

void AddRolling(Object& building, const ConstructionTask& step, int queue) {
    auto& slot = AddSlot(building, step, queue, kRollShare);
    slot.object().Child("Rolling").Add<RollingGround>();
}

/// The slab of the building that stood on the lot, cracked and grey, until the breaker has made rubble of it.
void AddOldSlab(Object& building, const ConstructionTask& step, int queue, Vec2 footprint) {
    auto& slot = AddSlot<GroundMonoTask>(building, step, queue, kBreakShare);
    slot.disableAfterCompletion = true;
    Object& slabObject = Upright(slot.object(), "Old slab", Surface() + kLift);
    slabObject.Add<MeshRenderer>(GridMesh(footprint, kSlabSpacing, kOldSlabHeight), OldSlabMaterial());
    slabObject.Add<BulldozingGround>().usePartingSystem = true;
}

void AddHaul(Object& building, const ConstructionTask& step, int queue) {
    auto& slot = AddSlot<DirtDeliveryMonoTask>(building, step, queue, kHaulShare);
    slot.product = ProductNamed("Dirt");
}

} // namespace

bool AddGroundWork(Object& building, const ConstructionTask& step, int queue, const GroundPlan& plan,
                   const BuildingGround& pit) {
    const std::string_view name = step.taskName;
    const Vec2 footprint = plan.footprint;
    if (name == "Slab" || name == "PumpedSlab") AddSlab(building, step, queue, footprint, name == "PumpedSlab");
    else if (name == "Pillars" || name == "TallPillars") AddPillars(building, step, queue, plan, pit);
    else if (name == "PumpedFloors") AddModelFloors(building, step, queue, footprint);
    else if (name.starts_with("Roll")) AddRolling(building, step, queue);
    else if (name == "BreakSlab") AddOldSlab(building, step, queue, footprint + Vec2{1, 1});
    else if (name == "HaulDirt") AddHaul(building, step, queue);
    else return false;
    return true;
}

void AddSlabWork(Object& building, const ConstructionTask& step, int queue, Vec2 footprint) {
    AddSlab(building, step, queue, footprint, false);
}

float SlabTop() { return Surface() + kLift + kSlabThickness; }

void AddTowerCranePlace(Object& building, Vec2 footprint) {
    building.Child(std::string(OnMapArea::kTowerCranePlace)).At({footprint.x / 2 + 4, 0, footprint.y / 2 + 1});
}

} // namespace bw::buildings
