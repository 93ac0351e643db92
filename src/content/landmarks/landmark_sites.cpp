#include "content/landmarks/landmark_sites.h"

#include "content/buildings/projects.h"
#include "content/landmarks/landmark_looks.h"
#include "content/landmarks/landmark_models.h"
#include "content/landmarks/sports_parts.h"
#include "content/screens/map/map_icons.h"
#include "content/screens/shop/model_picture.h"
#include "content/town/layout.h"
#include "content/town/places.h"
#include "engine/core/data_table.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/sites/big_special_building_manager.h"
#include "game/construction/sites/quest_area.h"
#include "game/ground/pit/building_ground_proxy.h"
#include "game/construction/sites/vehicle_counter.h"
#include "game/layers.h"
#include "game/vehicles/places/vehicle_spawnpoints.h"

#include <algorithm>

namespace bw::landmarks {
namespace {

using Size = BuildingProject::ProjectSize;
using Type = MapIconPoint::MapIconType;

constexpr std::string_view kContractsList = "QuestProjects/List";
constexpr float kWatchedHeight = 8;     ///< Metres above the ground that a site's boxes reach.
constexpr float kCounterMargin = 2;     ///< Metres of the counter's box beyond the opening on each side.
constexpr float kSpotHeight = 4, kSpotLift = 0.3f;
constexpr float kSpotFromEdge = 4;      ///< Metres from the site's edge to the middle of a row of spots.
constexpr float kDrivewayClear = 11.5f; ///< Metres from the middle to a front spot, clear of the driveway.
constexpr float kBoardFromOpening = 3;  ///< Metres in front of the opening, towards the road.
/// The jobs' rows come before the lots' on the map, the landmarks by the level that they ask, the contracts after the
/// first job, so that a new company finds the bus station at the top.
constexpr int kJobsIconPriority = -100;
constexpr int kContractIconPriority = kJobsIconPriority + 1;

struct Model {
    std::string_view name;
    MeshPtr (*mesh)();
};

constexpr Model kModels[] = {
    {"BusStation", models::BusStation},       {"Church", models::Church},
    {"Pipeline", models::Pipeline},           {"SportsGround", models::SportsGround},
    {"SportsPitch", models::SportsPitch},     {"SportsStand", models::SportsStand},
    {"SportsClubhouse", models::SportsClubhouse}, {"ContractWalls", models::ContractWalls},
    {"ContractSlab", models::ContractSlab},   {"ContractRoof", models::ContractRoof},
    {"ContractCellar", models::ContractCellar},
};

/// A finished building is solid where it stands, and can be driven over where it is flat.
void BuildModel(Object& root, const MeshPtr& mesh) {
    root.OnLayer(layers::kBuilding);
    root.Add<MeshRenderer>(mesh);
    root.Add<MeshCollider>(mesh);
    screens::MarkViewingPoint(root, mesh->bounds());
}

const DataTable& Sites() {
    static const DataTable file = DataTable::Load("town/sites.toml");
    return file;
}

/// The districts in the order in which they open, as the plan counts them.
Ref<District> DistrictNumber(int index) {
    RefList<District> districts = Resources::LoadAll<District>(Folders::kDistricts);
    std::ranges::stable_sort(districts, {}, [](Ref<District> district) { return district->minExp; });
    return index >= 0 && index < Count(districts) ? districts[index] : nullptr;
}

/// Two spots at the front, either side of the driveway, and three at the back. A vehicle parks along the site's x.
Ref<VehicleSpawnpoints> AddParkingSpots(Object& site, const town::Place& place) {
    auto& spots = site.Add<VehicleSpawnpoints>();
    const Vec2 half = place.size / 2;
    const float front = half.y - kSpotFromEdge, back = -front;
    const float wide = half.x - town::kParkingBaySize.y / 2 - 1;
    const Vec2 at[] = {{-kDrivewayClear, front}, {kDrivewayClear, front}, {-wide, back}, {0, back}, {wide, back}};
    int number = 0;
    for (const Vec2 spot : at) {
        Object& box = site.Child("ParkingSpot" + std::to_string(number++))
                          .At({spot.x, kSpotLift + kSpotHeight / 2, spot.y})
                          .Turned({0, 90, 0})
                          .Scaled({town::kParkingBaySize.x, kSpotHeight, town::kParkingBaySize.y});
        spots.vehiclesSpawnPoints.push_back(&box.transform());
    }
    return spots;
}

/// Who stands on the site: a unit box, sized by its object's scale, over the opening and a margin around it.
Ref<VehicleCounter> AddCounter(Object& site, const town::Place& place) {
    const Vec2 side = place.opening + Vec2{2 * kCounterMargin, 2 * kCounterMargin};
    Object& box =
        site.Child("VehicleCounter").At({0, kWatchedHeight / 2, 0}).Scaled({side.x, kWatchedHeight, side.y});
    box.Add<BoxCollider>().SetTrigger(true);
    return box.Add<VehicleCounter>();
}

/// The board at the front of the site, and for a landmark of parts the levelled ground of its whole opening.
Object& AddBeforeLook(Object& site, const town::Place& place, bool parts) {
    Object& before = site.Child("BeforeConstruction");
    before.Child("Board").At({place.opening.x / 2 - 3, 0, place.opening.y / 2 + kBoardFromOpening})
        .Add<MeshRenderer>(models::SiteBoard());
    if (parts) before.Child("Ground").Add<MeshRenderer>(models::SportsGroundBefore());
    return before;
}

void Wire(OnMapArea& site, Object& placeObject, const town::Place& place, Ref<PlotObject> entry) {
    site.plotObj = entry;
    site.district = DistrictNumber(place.district);
    site.terrainType = entry->parcelType;
    site.fieldBounds = std::max(place.size.x, place.size.y) / 2;
    if (const Ref<Object> cover = placeObject.Find("SoilCover"); cover && cover->activeSelf())
        site.ObjectsToDisable.push_back(cover);
    site.vsp = AddParkingSpots(placeObject, place);
    site.vCounter = AddCounter(placeObject, place);
}

void AddLandmark(Object& placeObject, const town::Place& place, Ref<PlotObject> entry, const DataTable& says) {
    const auto projectName = says.Get<std::string>("project");
    const Ref<BuildingProject> project = Folders::Find<BuildingProject>(projectName, Folders::kSpecialProjects);
    if (!project) says["project"].Fail("the catalogue has no such landmark project");
    const bool parts = says.Has("landmark");
    SpecialBuilding* site = nullptr;
    if (parts) {
        // Its looks before and after and its shared pit each cover the whole opening, and it switches no props: the
        // soil cover would only lie in the pit's surface and under its holes.
        if (const Ref<Object> cover = placeObject.Find("SoilCover")) cover->SetActive(false);
        auto& manager = placeObject.Add<BigSpecialBuildingManager>();
        manager.specialProject = Folders::Find<SpecialBuildingProject>(says.Get<std::string>("landmark"),
                                                                       Folders::kLandmarks);
        if (!manager.specialProject) says["landmark"].Fail("the catalogue has no such landmark");
        Object& after = placeObject.Child("AfterConstruction");
        BuildModel(after, models::SportsGround());
        after.SetActive(false);
        manager.afterConstruction = after;
        manager.ground = AddSportsPit(placeObject);
        manager.buildingSpawnOffset = {0, kPartSpawnLift, 0};
        site = &manager;
    } else {
        site = &placeObject.Add<SpecialBuilding>();
    }
    site->project = project;
    site->beforeConstruction = AddBeforeLook(placeObject, place, parts);
    Wire(*site, placeObject, place, entry);
    screens::AddSiteIcon(placeObject, Type::CONTRACT, {.priority = kJobsIconPriority + project->requiredExp})
        .specialBuilding = *site;
    says.RejectUnknownKeys();
}

Size OffersOf(const DataTable& says) {
    return says["offers"].OneOf<Size>({{"XSMALL", Size::XSMALL},
                                       {"SMALL", Size::SMALL},
                                       {"MEDIUM", Size::MEDIUM},
                                       {"LARGE", Size::LARGE},
                                       {"XLARGE", Size::XLARGE}});
}

void AddContract(Object& placeObject, const town::Place& place, Ref<PlotObject> entry, const DataTable& says) {
    auto& site = placeObject.Add<QuestArea>();
    site.size = OffersOf(says);
    site.questsList = Resources::Load<QuestProjectsList>(kContractsList);
    Object& board = AddBeforeLook(placeObject, place, false);
    site.objectsToHide.push_back(board);
    Wire(site, placeObject, place, entry);
    screens::AddSiteIcon(placeObject, Type::CONTRACT, {.priority = kContractIconPriority}).questArea = site;
    says.RejectUnknownKeys();
}

bool DigsSharedPit(const BuildingProject& project) {
    for (const Ref<ConstructionPhase> phase : project.phases)
        for (const Ref<ConstructionTask> step : phase->tasks)
            if (step && step->taskName == "DigSharedPit") return true;
    return false;
}

} // namespace

void RegisterLandmarkContent() {
    for (const Model& model : kModels)
        Resources::AddTemplate(std::string(BuildingProject::kModelFolder).append(model.name),
                               [mesh = model.mesh](Object& root) { BuildModel(root, mesh()); });
    auto& list = Resources::Add<QuestProjectsList>(std::string(kContractsList));
    list.list = Resources::LoadAll<QuestProject>(Folders::kQuestProjects);
    RegisterLandmarkLooks();
    RegisterSportsParts();
    // The single landmarks and the contracts are built as the lots' projects are; the parts of the sports ground,
    // which dig into a pit that they share, have their own.
    for (const Ref<BuildingProject> project : Resources::LoadAll<BuildingProject>(Folders::kSpecialProjects))
        if (!DigsSharedPit(*project)) buildings::RegisterProject(*project);
    for (const Ref<QuestProject> contract : list.list) buildings::RegisterProject(*contract);
}

void AddSite(Object& placeObject, const town::Place& place) {
    using Kind = town::Place::Kind;
    const bool landmark = place.kind == Kind::Landmark;
    if (!landmark && place.kind != Kind::Contract) return;
    // A town built without its catalogue, as its scenery alone, has no sites.
    const Ref<PlotObject> entry =
        Folders::Find<PlotObject>(place.name, landmark ? Folders::kSpecialPlots : Folders::kPlots);
    if (!entry) return;
    const DataTable kinds = Sites().Table(landmark ? "landmark" : "contract");
    if (!kinds.Has(place.name)) return;
    const DataTable says = kinds.Table(place.name);
    if (landmark) AddLandmark(placeObject, place, entry, says);
    else AddContract(placeObject, place, entry, says);
}

} // namespace bw::landmarks
