#include "content/buildings/pit.h"

#include "content/models/palette.h"
#include "content/town/layout.h"
#include "content/town/road_geometry.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/tasks/finish_construction.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/ground_data.h"
#include "game/ground/hole_bounds.h"
#include "game/ground/pit/building_ground.h"
#include "game/ground/pit/building_ground_proxy.h"
#include "game/ground/pit/digging_finish_trigger.h"
#include "game/layers.h"

namespace bw::buildings {
namespace {

constexpr float kReportedShare = 0.65f;          ///< Of the hole, dug out, at which the step is done: its edges slope.
constexpr float kSiteHalfSide = 14;              ///< Metres from the middle to the edge of what the clean-up watches.
constexpr float kWatchedHeight = 8;              ///< Metres above the surface that the triggers reach.
constexpr float kMarkerMargin = kPitSpacing / 4; ///< So that rounding leaves no vertex of the hole out.

} // namespace

MeshPtr GridMesh(Vec2 size, float spacing, float height) {
    const int columns = int(std::lround(size.x / spacing)) + 1, rows = int(std::lround(size.y / spacing)) + 1;
    auto mesh = std::make_shared<Mesh>();
    const float halfX = float(columns - 1) / 2, halfY = float(rows - 1) / 2;
    for (int j = 0; j < rows; ++j)
        for (int i = 0; i < columns; ++i)
            mesh->vertices.push_back({(float(i) - halfX) * spacing, (float(j) - halfY) * spacing, height});
    mesh->colors.assign(mesh->vertices.size(), kWhite);
    for (int j = 0; j + 1 < rows; ++j)
        for (int i = 0; i + 1 < columns; ++i) {
            const int corner = j * columns + i;
            mesh->triangles.insert(mesh->triangles.end(), {corner, corner + columns + 1, corner + columns, corner,
                                                           corner + 1, corner + columns + 1});
        }
    return mesh;
}

namespace {

/// Soil whose shade tells the player how much of the marked hole is still to dig.
MaterialPtr PitMaterial(float depth) {
    MaterialPtr material = Material::Make(Shader{"pit"});
    material->name = "pit soil";
    material->colors["_Soil"] = Lerp(palette::kSand, palette::kSoil, 0.55f);
    material->colors["_ToDig"] = Lerp(palette::kSand, palette::kYellow, 0.4f);
    material->colors["_Dug"] = palette::kDarkSoil;
    material->colors["_Line"] = Lerp(palette::kYellow, palette::kOffWhite, 0.35f);
    material->colors["_Rubble"] = palette::kConcrete.Shaded(0.85f);
    material->SetFloat("_Surface", town::kGroundHeight + town::kAsphaltLift);
    material->SetFloat("_Depth", depth);
    return material;
}

/// Pits of one grid share what the first of them works out about it.
GroundData& SharedGroundData(std::string_view path = "Grounds/Pit") {
    if (const Ref<GroundData> found = Resources::Load<GroundData>(path)) return *found;
    return Resources::Add<GroundData>(std::string(path));
}

/// Only the bounds of its mesh matter, so it draws nothing.
MeshPtr MarkerBox(Vec3 half) {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {-half, half};
    return mesh;
}

/// The hole's marker. It lies in the plan of the pit, so that its box cuts the surface.
void AddHoleMarker(Object& bounds, PitShape shape) {
    Object& marker = bounds.Child("Hole").OnLayer(layers::kIgnoreRaycast);
    marker.Add<BoxCollider>().SetTrigger(true);
    const Vec3 half{shape.hole.x / 2 + kMarkerMargin, shape.depth + 1, shape.hole.y / 2 + kMarkerMargin};
    marker.Add<MeshRenderer>(MarkerBox(half)).SetEnabled(false);
    marker.Add<HoleBounds>();
}

/// Must be empty before the hole takes its final shape. A static trigger meets only bodies, and on this layer neither
/// the soil nor a bucket in it.
DiggingFinishTrigger& AddFinishTrigger(Object& slot, PitShape shape) {
    Object& volume = slot.Child("HoleClear").OnLayer(layers::kBuilding);
    const Vec3 size{shape.hole.x + 1, shape.depth + kWatchedHeight, shape.hole.y + 1};
    volume.Add<BoxCollider>(size, Vec3{0, (kWatchedHeight - shape.depth) / 2, 0}).SetTrigger(true);
    return volume.Add<DiggingFinishTrigger>();
}

/// The soil itself, under `parent`; its ground makes its colliders when it starts.
template <class Pit = BuildingGround>
Pit& AddPit(Object& parent, Object& bounds, float depth, Vec2 size = {kPitSide, kPitSide},
            GroundData& data = SharedGroundData()) {
    Object& pitObject = parent.Child("Pit").At({0, town::kAsphaltLift, 0}).Turned({-90, 0, 0}).OnLayer(layers::kBuilding);
    pitObject.Add<MeshRenderer>(GridMesh(size, kPitSpacing), PitMaterial(depth)).castsShadow = false;
    Object& colliders = pitObject.Child("Colliders").OnLayer(layers::kBuilding).Tagged("DiggingGround");
    auto& pit = pitObject.Add<Pit>();
    pit.usePartingSystem = true;
    pit.initGround = true;
    pit.readGroundSO = false;
    pit.linkOnlyDiggable = false;
    pit.rotateGroundForDigging = false;
    pit.groundData = data;
    pit.maxHoleDepth = depth;
    pit.boundsParent = bounds;
    pit.colliderContainer = colliders;
    pit.product = Folders::Find<Product>("Dirt", Folders::kProducts);
    return pit;
}

} // namespace

BuildingGround& AddFlatPit(Object& building) {
    Object& ground = building.Child("Ground");
    // Marks no hole, so that no vertex of it can be dug.
    return AddPit(ground, ground.Child("HoleBounds"), kSmallPit.depth);
}

BuildingGround& AddDigSlot(Object& building, ConstructionTask& step, int queue, PitShape shape) {
    Object& slotObject = building.Child(step.taskName + std::to_string(queue));
    auto& slot = slotObject.Add<GroundMonoTask>();
    slot.taskAsset = step;
    slot.queue = queue;
    slot.minRequiredPercent = kReportedShare;
    slot.disableAfterCompletion = false;

    // Its own parent of markers, so that no other ground's marker marks it.
    Object& bounds = slotObject.Child("HoleBounds");
    AddHoleMarker(bounds, shape);

    BuildingGround& pit = AddPit(slotObject, bounds, shape.depth);
    pit.dft = AddFinishTrigger(slotObject, shape);
    return pit;
}

void AddCleanupSlot(Object& building, ConstructionTask& step, int queue, BuildingGround& pit) {
    AddCleanupSlot(building, step, queue, {2 * kSiteHalfSide, 2 * kSiteHalfSide}).digingGround = pit;
}

FinishConstruction& AddCleanupSlot(Object& building, ConstructionTask& step, int queue, Vec2 area) {
    Object& slotObject = building.Child(step.taskName + std::to_string(queue));
    auto& slot = slotObject.Add<MonoTask>();
    slot.taskAsset = step;
    slot.queue = queue;
    Object& volume = slotObject.Child("Site").OnLayer(layers::kBuilding);
    volume.Add<BoxCollider>(Vec3{area.x, kWatchedHeight, area.y}, Vec3{0, kWatchedHeight / 2, 0}).SetTrigger(true);
    return volume.Add<FinishConstruction>();
}

BuildingGroundProxy& AddSharedPit(Object& site, Vec2 size, float depth) {
    Object& shared = site.Child("SharedPit");
    auto& pit = AddPit<BuildingGroundProxy>(shared, shared.Child("HoleBounds"), depth, size,
                                            SharedGroundData("Grounds/SharedPit"));
    // Hidden just after its start, a pit never becomes ready; so it waits, inactive, for the work to begin.
    pit.object().SetActive(false);
    return pit;
}

} // namespace bw::buildings
