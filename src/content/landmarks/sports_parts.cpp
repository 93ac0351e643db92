// The parts of the sports ground: each digs its own hole in the pit that they share, pours its slab, which its ground
// then covers, has its kit set on that ground by a crane, and is cleared of vehicles on its own share of the opening.
#include "content/landmarks/sports_parts.h"

#include "content/buildings/ground_works.h"
#include "content/buildings/lifted_works.h"
#include "content/buildings/pit.h"
#include "content/buildings/projects.h"
#include "content/landmarks/landmark_looks.h"
#include "content/landmarks/landmark_models.h"
#include "content/models/projects/projects.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/resources.h"
#include "game/construction/building/building.h"
#include "game/construction/building/building_save_data.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/sites/vehicle_counter.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/pit/building_ground_proxy.h"
#include "game/layers.h"

#include <fmt/core.h>

namespace bw::landmarks {
namespace {

using models::SportsPiece;

constexpr float kHoleDepth = 1; ///< Metres: every hole of the shared pit.
/// Of a hole's mean depth at which its step is done. Every vertex in the hole's box counts, the rim that a bucket
/// leaves as a slope as much as the floor, so it is less than a lot's share.
constexpr float kDugShare = 0.4f;
constexpr float kAbovePit = 1;      ///< Metres from a part's origin up to its hole's box.
constexpr float kHoleBoxHeight = 4; ///< Metres: the box reaches well below the pit's surface.
constexpr float kWatchedHeight = 8; ///< Metres above the ground that a part's boxes reach.
constexpr float kShareMargin = 1;   ///< Metres of a part's share that its clean-up leaves to its neighbours.
constexpr float kBehindOpening = 2; ///< Metres behind the opening to the kit's place, from which its pieces are laid.
/// Metres that the pitch's ground stands over its slab, so that the slab does not show through it.
constexpr float kGroundOverSlab = 0.01f;

/// Where a part stands along the opening, what it digs and pours, and what it puts up.
struct PartPlan {
    std::string_view project;
    float x;          ///< Metres from the middle of the opening.
    float width;      ///< Metres of the opening's length that are the part's share.
    Vec2 hole;        ///< Metres along x and z, in the middle of the share: a compact excavator's work.
    Vec2 slab;        ///< Metres along x and z.
    float lockRadius; ///< Metres round the part's middle that its finished dig locks: clear of the other holes.
    float top;        ///< Metres of its ground's top over the site.
    MeshPtr (*ground)();
    std::span<const SportsPiece> (*pieces)();
    /// Where each piece waits, in the part's plan, near its own place: in rows behind the opening, a piece could wait
    /// further from its place than a mobile crane's reach, or over the pitch.
    std::span<const bw::models::projects::Laid> laid;
};

/// The pitch's pieces, in the order of its kit, each near its own place but off the pitch, which is fenced and raised,
/// and off the other parts' shares, whose grounds may be laid under them: the goals behind the opening, beyond the
/// pitch's ends; the near masts well behind their corners; the far masts in front of the opening, beyond the pitch's
/// ends; each mast with its top towards its corner. Laid in rows, a piece could wait at the far end of the pitch from
/// its place, further than twice a mobile crane's reach; here a crane beside the pitch's end or behind a corner
/// reaches both a piece and its place, and one that crosses behind the pitch passes between it and the near masts.
constexpr bw::models::projects::Laid kPitchLaid[] = {
    {{-27, -17}, 0}, {{27, -17}, 0}, {{-17, -30}, 0}, {{17, -30}, 0}, {{-28, 20}, 180}, {{28, 20}, 180},
};

/// The stand's pieces, each turned to lie along the opening: the tiers behind the opening, off towards the end of the
/// ground, clear of where the crane stands after the pitch's kit; the roof in front of the opening. A crane behind the
/// stand, and then one in front of it, reaches each and its place, and it comes round the pieces' ends.
constexpr bw::models::projects::Laid kStandLaid[] = {{{-6, -19.4f}, 90}, {{1.5f, 20}, 90}};
/// The clubhouse's pieces: the house in front of its place, off towards the end of the ground, and the roof turned at
/// that end, beside the house's place. A crane in front of the house, on its paved ground, reaches each and its place,
/// and it comes in from the front between the house and the pitch.
constexpr bw::models::projects::Laid kClubhouseLaid[] = {{{7, 19}, 0}, {{13.5f, 4}, 90}};

const PartPlan kParts[] = {
    {"SportsPitch",
     0,
     models::kPitchWidth,
     {4.5f, 4},
     {10, 8},
     10,
     models::kSportsTop,
     models::SportsPitchGround,
     models::SportsPitchPieces,
     kPitchLaid},
    {"SportsStand",
     -models::kSideOffset,
     models::kSideWidth,
     {3, 4},
     {6, 10},
     8,
     models::kPavedTop,
     models::SportsStandGround,
     models::SportsStandPieces,
     kStandLaid},
    {"SportsClubhouse",
     models::kSideOffset,
     models::kSideWidth,
     {3, 3},
     {8, 6},
     8,
     models::kPavedTop,
     models::SportsClubhouseGround,
     models::SportsClubhousePieces,
     kClubhouseLaid},
};

/// The part's origin over the site, once it is raised, such that its slab's top lies just under the pitch's ground: a
/// paved ground lies lower, and its slab stands up inside the footprint of what its kit sets on it.
float PartHeight() { return models::kSportsTop - kGroundOverSlab - buildings::SlabTop(); }
/// The part template's own height, before it is raised.
float OwnHeight() { return PartHeight() - kPartSpawnLift; }
/// Where the part's ground is, and its kit stands, over the part's origin.
float GroundTop(const PartPlan& plan) { return plan.top - PartHeight(); }

bw::models::projects::ProjectLook LookOf(const PartPlan& plan) {
    bw::models::projects::ProjectLook look;
    look.footprint = plan.slab;
    for (const SportsPiece& piece : plan.pieces()) look.kit.push_back(SportsKitPiece(piece, GroundTop(plan)));
    if (plan.laid.size() != look.kit.size())
        throw std::logic_error(
            fmt::format("{} lays {} pieces of its kit of {}", plan.project, plan.laid.size(), look.kit.size()));
    look.kitLaid.assign(plan.laid.begin(), plan.laid.end());
    // Its laid places are in the part's own plan: the kit's place is straight behind the part.
    look.kitPlace = Vec3{0, 0, -(models::kSportsDepth / 2 + kBehindOpening)};
    return look;
}

/// Only the bounds of its mesh matter, so it draws nothing.
MeshPtr UnitCube() {
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {Vec3{-0.5f, -0.5f, -0.5f}, Vec3{0.5f, 0.5f, 0.5f}};
    return mesh;
}

/// The dig: a box, turned like the pit and sized to the hole, whose vertices of the pit below it are the part's.
void AddHole(Object& part, ConstructionTask& step, int queue, Vec2 hole) {
    Object& slotObject = part.Child(fmt::format("{} {}", step.taskName, queue));
    auto& slot = slotObject.Add<MonoTask>();
    slot.taskAsset = step;
    slot.queue = queue;
    slot.minRequiredPercent = kDugShare;
    Object& box = slotObject.Child("Hole")
                      .At({0, kAbovePit, 0})
                      .Turned({-90, 0, 0})
                      .Scaled({hole.x, hole.y, kHoleBoxHeight})
                      .OnLayer(layers::kIgnoreRaycast);
    box.Add<MeshRenderer>(UnitCube()).SetEnabled(false);
    box.Add<BuildingGroundProxyReceiver>().targetLayer = LayerMask{layers::kBuilding};
}

/// The part's ground, solid, which is laid once its slab is poured and covers its hole.
Object& AddGround(Object& part, const PartPlan& plan) {
    Object& ground = part.Child("Part ground").At({0, -PartHeight(), 0}).OnLayer(layers::kBuilding);
    const MeshPtr mesh = plan.ground();
    ground.Add<MeshRenderer>(mesh);
    ground.Add<BoxCollider>(mesh->bounds().size(), mesh->bounds().center);
    ground.SetActive(false);
    return ground;
}

/// Who stands on the part's share, whom its kit moves off as the ground is laid under them.
Ref<VehicleCounter> AddCounter(Object& part, const PartPlan& plan) {
    Object& box = part.Child("Part counter")
                      .At({0, kWatchedHeight / 2, 0})
                      .Scaled({plan.width, kWatchedHeight, models::kSportsDepth});
    box.Add<BoxCollider>().SetTrigger(true);
    return box.Add<VehicleCounter>();
}

/// The slot that a builder has just added for that listing of the step.
MonoTask& SlotOf(Object& part, const ConstructionTask& step, int queue) {
    return *part.Find(fmt::format("{} {}", step.taskName, queue))->Get<MonoTask>();
}

void BuildPart(Object& root, const Ref<BuildingProject>& own, const PartPlan& plan) {
    const BuildingProject& project = *own;
    root.At({plan.x, OwnHeight(), 0});
    auto& building = root.Add<Building>();
    building.project = own;
    building.size = plan.lockRadius;
    root.Add<BuildingSaveData>();
    Object& ground = AddGround(root, plan);
    const Ref<VehicleCounter> counter = AddCounter(root, plan);
    OrderedMap<const ConstructionTask*, int> seen;
    for (const Ref<ConstructionPhase> phase : project.phases)
        for (const Ref<ConstructionTask> step : phase ? phase->tasks : RefList<ConstructionTask>{}) {
            if (!step) continue;
            const int queue = seen[step.get()]++;
            const std::string_view name = step->taskName;
            if (name == "DigSharedPit") {
                AddHole(root, *step, queue, plan.hole);
            } else if (name == "Slab") {
                buildings::AddSlabWork(root, *step, queue, plan.slab);
                SlotOf(root, *step, queue).additionalStuff.push_back({.additionalObject = ground, .enableOnEnd = true});
            } else if (name == "Cleanup") {
                buildings::AddCleanupSlot(root, *step, queue, {plan.width - kShareMargin, models::kSportsDepth});
            } else if (buildings::AddLiftedWork(root, project, *step, queue)) {
                MonoTask& kit = SlotOf(root, *step, queue);
                kit.resetVehiclesOnInit = true;
                kit.vCounter = counter;
            } else {
                throw std::runtime_error(fmt::format("a part of the sports ground cannot do {}", name));
            }
        }
    buildings::SetStepExperience(root, project);
}

void RegisterSportsGroundSummary(const BuildingProject& whole) {
    Resources::AddTemplate(std::string(BuildingProject::kTemplateFolder).append(whole.templateName), [](Object& root) {
        for (const PartPlan& plan : kParts)
            if (const Ref<BuildingProject> part =
                    Folders::Find<BuildingProject>(plan.project, Folders::kSpecialProjects))
                BuildPart(root.Child(std::string(plan.project)), part, plan);
    });
}

} // namespace

void RegisterSportsParts() {
    // The whole ground's project is never placed; its template holds every part's steps, whose experience the
    // summary adds up.
    if (const Ref<SpecialBuildingProject> ground =
            Folders::Find<SpecialBuildingProject>("SportsGround", Folders::kLandmarks);
        ground && ground->buildingProject)
        RegisterSportsGroundSummary(*ground->buildingProject);
    for (const PartPlan& plan : kParts) {
        const Ref<BuildingProject> project = Folders::Find<BuildingProject>(plan.project, Folders::kSpecialProjects);
        if (!project) continue;
        bw::models::projects::AddLook(project->templateName, LookOf(plan));
        Resources::AddTemplate(std::string(BuildingProject::kTemplateFolder).append(project->templateName),
                               [project, &plan](Object& root) { BuildPart(root, project, plan); });
    }
}

BuildingGroundProxy& AddSportsPit(Object& site) {
    return buildings::AddSharedPit(site, {models::kPitchWidth + 2 * models::kSideWidth, models::kSportsDepth},
                                   kHoleDepth);
}

} // namespace bw::landmarks
