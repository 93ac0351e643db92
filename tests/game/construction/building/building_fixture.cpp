/*
 * Sets up the world in which buildings are tested: a session with its event registry and a fresh
 * profile, then projects, then lots with a project running on them. MakeProject turns specs into
 * resources and registers a template that the project refers to by name; StartOn puts such a
 * project on a new lot. The helpers then drive the building by reports and skips, and let enough
 * time pass for the change of step. One serial number is shared by projects and lots and goes into
 * their resource names.
 */
#include "building_fixture.h"

#include "game/construction/building/building_save_data.h"
#include "game/construction/tasks/mono_task.h"
#include "game/session/events/named_events.h"
#include "game/session/records/profile.h"

#include "game/ground/pit/building_ground.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"

namespace bw {

namespace {

constexpr float kStepChangeSeconds = 2; ///< Longer than the fade that hides a step change.
constexpr int kPitSide = 9;             ///< Vertices along each side of a pit.

/// A flat grid centred on its origin in the plan of local x and y, a metre between vertices.
std::shared_ptr<Mesh> PitMesh() {
    // The vertices go in row by row, so (i, j) is number j * kPitSide + i; Heap writes to the pit
    // by the same formula. With nine a side the coordinates run from -4 to 4.
    auto mesh = std::make_shared<Mesh>();
    for (int j = 0; j < kPitSide; ++j)
        for (int i = 0; i < kPitSide; ++i)
            mesh->vertices.push_back({float(i) - float(kPitSide - 1) / 2, float(j) - float(kPitSide - 1) / 2, 0});
    // Stops one short of the last row and column, as each corner opens a square: 8 by 8 squares,
    // 128 triangles.
    for (int j = 0; j + 1 < kPitSide; ++j)
        for (int i = 0; i + 1 < kPitSide; ++i) {
            // The two triangles share the diagonal and wind the same way. Corner 0 gives 0, 10, 9
            // and 0, 1, 10.
            const int corner = j * kPitSide + i;
            mesh->triangles.insert(mesh->triangles.end(), {corner, corner + kPitSide + 1, corner + kPitSide, corner,
                                                           corner + 1, corner + kPitSide + 1});
        }
    return mesh;
}

// A haul returns before the pit is looked at, so it wins if both are set, and its slot stays
// without work.
void AddWork(Object& slotObject, bool pit, bool haul) {
    if (haul) return;
    if (!pit) {
        slotObject.Child("Work").Add<HandWork>();
        return;
    }
    // Tips the mesh's plane of x and y over to lie level, so that local z is the height that Heap
    // sets.
    Object& ground = slotObject.Child("Pit").Turned({-90, 0, 0});
    ground.Add<MeshRenderer>(PitMesh());
    auto& made = ground.Add<BuildingGround>();
    made.usePartingSystem = true;
    made.rotateGroundForDigging = false;
}

GameController& MakeSession() {
    QlEventSystem& registry = Object::Create("Registry").Add<QlEventSystem>();
    registry.eventsList = Named::AllEvents();
    GameController& session = Object::Create("Session").Add<GameController>();
    session.currentProfile = std::make_shared<Profile>();
    return session;
}

} // namespace

// The session is a reference member and must be bound here; the EngineTest base is already
// constructed by then.
BuildingTest::BuildingTest() : session(MakeSession()) {}

// Each step that a phase names must be among `steps`, since the lookup is dereferenced as it
// comes.
BuildingProject& BuildingTest::MakeProject(const std::vector<StepSpec>& steps, const std::vector<PhaseSpec>& phases) {
    // Keeps resource paths apart when one test makes several projects with the same step names, as
    // the loops over cases do.
    const std::string id = std::to_string(++serial_);
    OrderedMap<std::string, Ref<ConstructionTask>> assets;
    for (const StepSpec& step : steps) {
        // The cast gives both branches of the conditional one type, the common base.
        ConstructionTask& asset =
            step.haul ? static_cast<ConstructionTask&>(
                            Resources::Add<ConstructionDeliveryTask>("ConstructionTasks/Delivery/" + step.name + id))
                      : Resources::Add<ConstructionWorkTask>("ConstructionTasks/Building/" + step.name + id);
        // The plain name, without the serial, is what Queue and Current show.
        asset.taskName = step.name;
        asset.activePlotTypes = step.soils;
        assets[step.name] = asset;
    }
    auto& project = Resources::Add<BuildingProject>("BuildingProjects/House" + id);
    project.templateName = "House" + id;
    for (std::size_t p = 0; p < phases.size(); ++p) {
        auto& phase = Resources::Add<ConstructionPhase>("Phases/" + id + "-" + std::to_string(p));
        phase.price = phases[p].price;
        for (const std::string& name : phases[p].steps) phase.tasks.push_back(*assets.Find(name));
        project.phases.push_back(phase);
    }
    // The function can run after this call has returned, so it holds copies of the steps and
    // assets; references to them would dangle.
    Resources::AddTemplate(std::string(BuildingProject::kTemplateFolder) + project.templateName,
                           [steps, assets](Object& root) {
                               root.Add<Building>();
                               root.Add<BuildingSaveData>();
                               for (const StepSpec& step : steps) {
                                   for (int queue = 0; queue < step.slots; ++queue) {
                                       Object& slotObject = root.Child(step.name + std::to_string(queue));
                                       MonoTask& slot = slotObject.Add<MonoTask>();
                                       // Slots of one step share its asset and differ by their
                                       // queue number.
                                       slot.taskAsset = *assets.Find(step.name);
                                       slot.queue = queue;
                                       AddWork(slotObject, step.pit, step.haul);
                                   }
                               }
                           });
    return project;
}

Plot& BuildingTest::StartOn(BuildingProject& project, PlotObject::ParcelType soil) {
    auto& lot = Resources::Add<PlotObject>("Plots/Lot" + std::to_string(++serial_));
    lot.parcelType = soil;
    lot.parcelName = "Lot";
    Object& root = Object::Create("Lot");
    // Inactive until the fields are set, so that the plot does not start up without its entry and
    // soil. The project is started by Init below, not by the plot itself.
    root.SetActive(false);
    Plot& plot = root.Add<Plot>();
    plot.plotObj = lot;
    plot.terrainType = soil;
    plot.spawnBuildingInStart = false;
    root.SetActive(true);
    Tick();
    plot.Init(project, -1, false);
    Tick();
    return plot;
}

void BuildingTest::SettleStepChange() { Wait(kStepChangeSeconds); }

// Needs a current step with work of its own. A haul has none, so it can be passed by Skip but not
// by this.
void BuildingTest::Report(Building& building, float percent) {
    building.CurrentWork()->JobProgress(percent);
    SettleStepChange();
}

void BuildingTest::Skip(Building& building) {
    building.SkipTask();
    SettleStepChange();
}

// Sets the height, rather than adding to it, from the pit's first corner. The side may be at most
// kPitSide, and 0 changes nothing. The current step must be a pit.
void BuildingTest::Heap(Building& building, int side, float height) {
    Ground& pit = *building.CurrentWork().As<Ground>();
    for (int j = 0; j < side; ++j)
        for (int i = 0; i < side; ++i) pit.verts[j * kPitSide + i].z = height;
}

// Each entry reads as name#queue, so the second slot of Walls is "Walls#1".
std::vector<std::string> BuildingTest::Queue(const Building& building) {
    std::vector<std::string> names;
    for (const Ref<MonoTask> slot : building.allTasks)
        names.push_back(slot->taskAsset->taskName + "#" + std::to_string(slot->queue));
    return names;
}

// Empty when no step is current.
std::string BuildingTest::Current(const Building& building) {
    if (!building.currentTask) return "";
    return building.currentTask->taskAsset->taskName + "#" + std::to_string(building.currentTask->queue);
}

} // namespace bw
