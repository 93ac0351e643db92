/*
 * Builds the sites that the landmark and contract tests work on, and rebuilds them from saved
 * records. The Make methods register projects and templates as resources, fill a site under an
 * inactive root and then activate it. The Restore methods put a new site with the same catalogue
 * entry in place of the old one and pass its records to Load. The wall clock is simulated from the
 * field now, so each change of that field has to be handed to Clock::Simulate as well. One serial
 * number keeps the resource paths of a test apart.
 */
#include "landmark_fixture.h"

#include "game/construction/building/building_save_data.h"
#include "game/construction/tasks/mono_task.h"
#include "game/session/records/profile.h"

#include "engine/scene/resources.h"

namespace bw {
namespace {

constexpr float kTimerLook = 1.5f;    ///< Seconds: longer than the timer's interval.
constexpr float kPartSpacing = 20;    ///< Metres between the parts of a landmark.
constexpr float kRestoreSeconds = 3;  ///< Enough for a restore to replay a few steps, one a frame.

} // namespace

// Tests start from one fixed moment, so deadlines do not depend on when they are run.
LandmarkTest::LandmarkTest() : now(DateTime::From({2026, 3, 2, 12, 0, 0})) { Clock::Simulate(now); }

void LandmarkTest::PassMinutes(double minutes) {
    now = now.PlusSeconds(minutes * 60);
    Clock::Simulate(now);
    // Without this wait a caller would still see the state from before the clock moved.
    Wait(kTimerLook);
}

Object& LandmarkTest::SiteRoot(const char* name) {
    Object& root = Object::Create(name);
    // Inactive, so the component added next does not start before its fields are set. The caller
    // has to activate the root once they are.
    root.SetActive(false);
    return root;
}

// Sets the entry and lists the site in the session while its root is still inactive; AddUnique
// keeps it from being listed twice. The template is defined here and not in the header, so it can
// be instantiated from this file alone.
template <class Site>
Site& LandmarkTest::AddSite(Object& root, Ref<PlotObject> entry) {
    Site& site = root.Add<Site>();
    site.plotObj = entry;
    AddUnique(session.onMapAreaList, Ref<OnMapArea>(site));
    return site;
}

QuestProject& LandmarkTest::MakeContract(BuildingProject::ProjectSize size) {
    // MakeProject supplies the steps and a building template; the contract takes over its template
    // name and phases, so that a claim has something to place.
    const BuildingProject& shape = MakeProject({{"Bricks"}, {"Walls"}}, {{100, {"Bricks"}}, {250, {"Walls"}}});
    auto& contract = Resources::Add<QuestProject>("QuestProjects/Contract" + std::to_string(++serial_));
    contract.templateName = shape.templateName;
    contract.phases = shape.phases;
    contract.size = size;
    // Minutes allowed at a multiplier of 1.
    contract.timeLimit = 20;
    return contract;
}

QuestArea& LandmarkTest::MakeContractSite(const RefList<QuestProject>& offers, BuildingProject::ProjectSize size) {
    // The offers were made before this call and took their own numbers: for a single contract
    // numbered 1, the list and the plot entry below share 2.
    auto& list = Resources::Add<QuestProjectsList>("QuestProjectsList" + std::to_string(++serial_));
    list.list = offers;
    Object& root = SiteRoot("Contract");
    QuestArea& site = AddSite<QuestArea>(root, Resources::Add<PlotObject>("Plots/Contract" + std::to_string(serial_)));
    site.questsList = list;
    site.size = size;
    // The list and the size have to be set by now, because the wait that follows lets the site's
    // timer draw an offer from them.
    root.SetActive(true);
    Wait(kTimerLook);
    return site;
}

QuestArea& LandmarkTest::RestoreContractSite(QuestArea& saved, const PlotData& record, double minutesAway) {
    // The new site is filled before the old one is destroyed, because its entry, list and size are
    // read from there. The caller's reference to the old site is dead after this call.
    Object& root = SiteRoot("Contract again");
    QuestArea& site = AddSite<QuestArea>(root, saved.plotObj);
    site.questsList = saved.questsList;
    site.size = saved.size;
    // Both sites carry the same catalogue entry, so the old one leaves the session's list before
    // it goes.
    RemoveFirst(session.onMapAreaList, Ref<OnMapArea>(saved));
    saved.object().Destroy();
    Tick();
    // The game was closed meanwhile.
    now = now.PlusSeconds(minutesAway * 60);
    Clock::Simulate(now);
    // Activated after the clock has moved, so the new site does not see any of the time away pass.
    root.SetActive(true);
    Tick();
    Load(site, {record});
    return site;
}

SpecialBuilding& LandmarkTest::MakeLandmark() {
    BuildingProject& project = MakeProject({{"Dig"}, {"Walls"}, {"Roof"}},
                                           {{100, {"Dig"}}, {200, {"Walls"}}, {300, {"Roof"}}});
    // The finished look is found by this name under the model folder, where the template below is
    // registered.
    project.modelName = project.templateName;
    Resources::AddTemplate(std::string(BuildingProject::kModelFolder) + project.modelName,
                           [](Object& root) { root.Child("Finished look"); });
    Object& root = SiteRoot("Landmark");
    SpecialBuilding& site = AddSite<SpecialBuilding>(root, Resources::Add<PlotObject>("Plots/Landmark" + std::to_string(++serial_)));
    site.project = project;
    site.terrainType = PlotObject::ParcelType::Standard;
    // Both children start out visible, so a test can see the claim or the restore hide them.
    site.beforeConstruction = root.Child("Before");
    site.removeAfterConstruction.push_back(root.Child("Old shed"));
    root.SetActive(true);
    Tick();
    return site;
}

// Works in the same order as RestoreContractSite but leaves the clock alone. The two children are
// made anew, so their hidden state after the load comes from the restore and not from the old
// site.
SpecialBuilding& LandmarkTest::RestoreLandmark(SpecialBuilding& saved, const PlotData& record) {
    Object& root = SiteRoot("Landmark again");
    SpecialBuilding& site = AddSite<SpecialBuilding>(root, saved.plotObj);
    site.project = saved.project;
    site.terrainType = saved.terrainType;
    site.beforeConstruction = root.Child("Before");
    site.removeAfterConstruction.push_back(root.Child("Old shed"));
    RemoveFirst(session.onMapAreaList, Ref<OnMapArea>(saved));
    saved.object().Destroy();
    root.SetActive(true);
    Tick();
    Load(site, {record});
    return site;
}

BigSpecialBuildingManager& LandmarkTest::MakeLandmarkOfParts(int parts) {
    auto& whole = Resources::Add<SpecialBuildingProject>("Landmarks/Parts" + std::to_string(++serial_));
    for (int part = 0; part < parts; ++part) {
        BuildingProject& project = MakeProject({{"Dig"}, {"Slab"}}, {{100, {"Dig"}}, {200, {"Slab"}}});
        // A part's template names its own project, and stands where the landmark's plan puts it.
        const std::string name = project.templateName + "Part";
        // Copied into the lambda with the part number, because the template is built long after
        // this loop variable is gone.
        const Ref<BuildingProject> own = project;
        Resources::AddTemplate(std::string(BuildingProject::kTemplateFolder) + name, [own, part](Object& root) {
            // Parts stand in a row along x: three of them at 0, 20 and 40 metres.
            root.transform().SetLocalPosition({float(part) * kPartSpacing, 0, 0});
            root.Add<Building>().project = own;
            root.Add<BuildingSaveData>();
            // Gives each task of the project a child of its name, with the task component that
            // points to the asset and a hand-driven work below it. Without that work Report would
            // have no step to move on.
            for (const Ref<ConstructionPhase> phase : own->phases)
                for (const Ref<ConstructionTask> asset : phase->tasks) {
                    Object& slotObject = root.Child(asset->taskName);
                    slotObject.Add<MonoTask>().taskAsset = asset;
                    slotObject.Child("Work").Add<HandWork>();
                }
        });
        whole.templatesNames.push_back(name);
    }
    Object& root = SiteRoot("Landmark of parts");
    auto& site =
        AddSite<BigSpecialBuildingManager>(root, Resources::Add<PlotObject>("Plots/Parts" + std::to_string(serial_)));
    site.specialProject = whole;
    site.terrainType = PlotObject::ParcelType::Standard;
    // A project for the landmark as a whole. It gets no phases here, since the steps belong to the
    // parts.
    site.project = Resources::Add<BuildingProject>("BuildingProjects/Whole" + std::to_string(serial_));
    site.afterConstruction = root.Child("After");
    // Hidden at first, so that its appearance marks the finished landmark.
    site.afterConstruction->SetActive(false);
    root.SetActive(true);
    Tick();
    return site;
}

BigSpecialBuildingManager& LandmarkTest::RestoreLandmarkOfParts(BigSpecialBuildingManager& saved,
                                                                const std::vector<PlotData>& records) {
    // The records are a list here, one for each part, and all of them go to this one site. As in
    // the other restores, the old site is read first, then unlisted and destroyed before the new
    // one is activated.
    Object& root = SiteRoot("Landmark of parts again");
    auto& site = AddSite<BigSpecialBuildingManager>(root, saved.plotObj);
    site.specialProject = saved.specialProject;
    site.terrainType = saved.terrainType;
    site.project = saved.project;
    site.afterConstruction = root.Child("After");
    site.afterConstruction->SetActive(false);
    RemoveFirst(session.onMapAreaList, Ref<OnMapArea>(saved));
    saved.object().Destroy();
    root.SetActive(true);
    Tick();
    Load(site, records);
    return site;
}

void LandmarkTest::Load(OnMapArea& site, const std::vector<PlotData>& records) {
    // Replaces whatever the profile held, so records of earlier sites are gone afterwards. The
    // profile is filled before the site reads its records, and the wait gives the replay its
    // frames.
    session.currentProfile->plots = records;
    for (const PlotData& record : records) site.LoadData(record);
    Wait(kRestoreSeconds);
}

void LandmarkTest::Complete(Building& building) {
    // Stops when no task is left or the building is finished. The limit of 50 ends the loop for a
    // building that makes no progress, so a test fails in its checks instead of hanging.
    for (int guard = 0; building.currentTask && !building.finished && guard < 50; ++guard) Report(building, 1);
}

} // namespace bw
