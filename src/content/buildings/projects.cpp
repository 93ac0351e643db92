#include "content/buildings/projects.h"

#include "content/buildings/ground_works.h"
#include "content/buildings/lifted_works.h"
#include "content/buildings/pit.h"
#include "content/models/projects/projects.h"
#include "engine/platform/localization.h"
#include "engine/scene/object.h"
#include "game/construction/building/building.h"
#include "game/construction/building/building_save_data.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/pit/building_ground.h"

#include <fmt/format.h>

namespace bw::buildings {
namespace {

using Size = BuildingProject::ProjectSize;

constexpr std::string_view kDigOnly = "DigOnly";

PitShape PitFor(Size size) {
    switch (size) {
    case Size::XSMALL:
    case Size::SMALL: return kSmallPit;
    case Size::MEDIUM: return kMediumPit;
    default: return kLargePit;
    }
}

constexpr float kRollMargin = 1.5f; ///< Metres that rolling reaches beyond the slab.

/// Experience a step brings for each coin that its phase pays. The bus station and the cabin, a newcomer's first two
/// jobs, take a company past the second district's threshold (3,000); the last district (18,000) wants about a dozen
/// more jobs.
constexpr float kExperiencePerCoin = 0.15f;

bool HasLook(const BuildingProject& project) {
    return std::ranges::find(models::projects::ProjectNames(), project.templateName) !=
           models::projects::ProjectNames().end();
}

/// The slab and the columns of the project's look, or a slab the size of the pit's hole for a project without a look.
GroundPlan PlanOf(const BuildingProject& project) {
    if (!HasLook(project)) return {.footprint = PitFor(project.size).hole + Vec2{1, 1}};
    const models::projects::ProjectLook& look = models::projects::LookOf(project.templateName);
    return {.footprint = look.footprint, .columns = look.columns};
}

bool Digs(const ConstructionTask& step) { return step.taskName.starts_with("Dig"); }
bool CleansUp(const ConstructionTask& step) { return step.taskName == "Cleanup"; }

/// The project's steps in order, each with the number of times that it came before. A contract's steps that stand
/// when it starts come first, but for its digs: whatever stands on them fills their hole, so the pit is left flat.
std::vector<std::pair<Ref<ConstructionTask>, int>> StepsOf(const BuildingProject& project) {
    std::vector<std::pair<Ref<ConstructionTask>, int>> steps;
    OrderedMap<const ConstructionTask*, int> seen;
    const auto add = [&](const RefList<ConstructionPhase>& phases, bool standing) {
        for (const Ref<ConstructionPhase> phase : phases)
            if (phase)
                for (const Ref<ConstructionTask> step : phase->tasks)
                    if (step && !(standing && Digs(*step))) steps.emplace_back(step, seen[step.get()]++);
    };
    if (const auto* contract = dynamic_cast<const QuestProject*>(&project)) add(contract->completedPhases, true);
    add(project.phases, false);
    return steps;
}

} // namespace

void SetStepExperience(Object& root, const BuildingProject& project) {
    // The price of each time that a step comes, in the order in which its slots are queued.
    OrderedMap<const ConstructionTask*, std::vector<float>> prices;
    if (const auto* contract = dynamic_cast<const QuestProject*>(&project))
        for (const Ref<ConstructionPhase> phase : contract->completedPhases)
            for (const Ref<ConstructionTask> step : phase ? phase->tasks : RefList<ConstructionTask>{})
                if (step && !Digs(*step)) prices[step.get()].push_back(0);
    for (const Ref<ConstructionPhase> phase : project.phases)
        for (const Ref<ConstructionTask> step : phase ? phase->tasks : RefList<ConstructionTask>{})
            if (step) prices[step.get()].push_back(phase->price);
    for (const Ref<MonoTask> slot : root.GetAllInChildren<MonoTask>(Inactive::Include)) {
        const std::vector<float>* times = slot->taskAsset ? prices.Find(slot->taskAsset.get()) : nullptr;
        if (times && slot->queue >= 0 && std::size_t(slot->queue) < times->size())
            slot->exp = int((*times)[slot->queue] * kExperiencePerCoin);
    }
}

namespace {

void BuildProject(Object& root, std::string_view projectName) {
    const Ref<BuildingProject> project = Folders::Find<BuildingProject>(
        projectName, Folders::kProjects, Folders::kSpecialProjects, Folders::kQuestProjects);
    if (!project) throw std::runtime_error(fmt::format("there is no project \"{}\"", projectName));
    root.Add<Building>();
    root.Add<BuildingSaveData>();
    // Every project has the pit: its soil covers the site's opening while the building stands.
    Ref<BuildingGround> pit;
    const auto steps = StepsOf(*project);
    for (const auto& [step, queue] : steps)
        if (Digs(*step)) pit = AddDigSlot(root, *step, queue, PitFor(project->size));
    if (!pit) pit = AddFlatPit(root);
    const GroundPlan plan = PlanOf(*project);
    const Vec2 footprint = plan.footprint;
    // Rolling covers a lot building's slab and a little round it; the building's size is how far its square reaches.
    if (HasLook(*project)) root.Get<Building>()->size = std::max(footprint.x, footprint.y) / 2 + kRollMargin;
    for (const auto& [step, queue] : steps) {
        if (CleansUp(*step)) AddCleanupSlot(root, *step, queue, *pit);
        else if (!Digs(*step) && !AddGroundWork(root, *step, queue, plan, *pit))
            AddLiftedWork(root, *project, *step, queue);
        if (step->taskName == "TowerCraneKit") AddTowerCranePlace(root, footprint);
    }
    SetStepExperience(root, *project);
}

/// No text file lists a project that only tests start, so it brings its own words.
void AddDigOnlyTexts() {
    const auto add = [](std::string_view prefix, std::string_view name, std::string_view suffix, std::string text) {
        Localization::AddTerm(Localization::Term(prefix, name, suffix), {std::move(text)});
    };
    add("BUILDING_PROJECT_", kDigOnly, "_MISSION_NAME", "Dig only");
    add("BUILDING_PROJECT_", kDigOnly, "_PROJECT_NAME", "Dig only");
    add("BUILDING_PROJECT_", kDigOnly, "_SHORT_DESCRIPTION", "Dig the small pit, then clear the site.");
    add("PHASE_", "DigOnlyDig", "", "Digging");
    add("PHASE_", "DigOnlyCleanup", "", "Clean-up");
}

Template Register(const BuildingProject& project) {
    return Resources::AddTemplate(std::string(BuildingProject::kTemplateFolder).append(project.templateName),
                                  [name = project.name](Object& root) { BuildProject(root, name); });
}

} // namespace

void RegisterLotProjects() {
    const Ref<BuildingProjectsList> offered = Resources::Load<BuildingProjectsList>(BuildingProjectsList::kPath);
    if (!offered) return;
    for (const Ref<BuildingProject> project : offered->list)
        if (project && !Resources::LoadTemplate(std::string(BuildingProject::kTemplateFolder) + project->templateName))
            Register(*project);
}

void RegisterProject(const BuildingProject& project) {
    if (!Resources::LoadTemplate(std::string(BuildingProject::kTemplateFolder) + project.templateName))
        Register(project);
}

BuildingProject& AddDigOnlyProject() {
    const std::string path = std::string(Folders::kProjects).append(kDigOnly);
    if (const Ref<BuildingProject> made = Resources::Load<BuildingProject>(path)) return *made;
    const Ref<ConstructionTask> dig = Folders::Find<ConstructionTask>("Dig", Folders::kWorkTasks);
    const Ref<ConstructionTask> cleanup = Folders::Find<ConstructionTask>("Cleanup", Folders::kWorkTasks);
    if (!dig || !cleanup) throw std::runtime_error("the catalogue has no dig or clean-up step");

    const auto phase = [](std::string_view name, ConstructionTask& step, float price) -> ConstructionPhase& {
        auto& made = Resources::Add<ConstructionPhase>(std::string(Folders::kPhases).append(name));
        made.tasks.push_back(step);
        made.price = price;
        made.description = "A phase of the test project.";
        return made;
    };
    auto& project = Resources::Add<BuildingProject>(path);
    project.missionName = project.projectName = std::string(kDigOnly);
    project.templateName = std::string(kDigOnly);
    project.size = Size::XSMALL;
    project.parcelType =
        PlotObject::ParcelType::Standard | PlotObject::ParcelType::Marshy | PlotObject::ParcelType::Rocky;
    project.phases.push_back(phase("DigOnlyDig", *dig, 1000));
    project.phases.push_back(phase("DigOnlyCleanup", *cleanup, 200));
    AddDigOnlyTexts();
    Register(project);
    return project;
}

} // namespace bw::buildings
