/*
 * Makes the session and the assets that the shop's tests share: vehicle models, owned lots, and
 * projects whose steps need an excavator. Each asset goes into Resources under a path, and the
 * template for a vehicle or a building is registered under a folder plus the asset's templateName,
 * so the two names have to agree. The session and its profile are made first, because the helpers
 * write into them.
 */
#include "shop_fixture.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/resources.h"
#include "engine/widgets/controls/button.h"
#include "engine/widgets/graphics/text.h"
#include "game/construction/building/building.h"
#include "game/construction/building/building_save_data.h"
#include "game/construction/catalogue/building_project.h"
#include "game/construction/catalogue/catalogue_reading.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/sites/plot.h"
#include "game/construction/tasks/mono_task.h"
#include "game/session/events/named_events.h"
#include "game/session/records/profile.h"
#include "game/vehicles/places/main_base.h"
#include "game/vehicles/vehicle.h"
#include "game/vehicles/vehicle_type.h"

namespace bw {
namespace {

constexpr float kMass = 2000; ///< Kilograms.

GameController& MakeSession() {
    // The registry is created and given its events before the controller is added, so the named
    // events are already listed when the session begins.
    QlEventSystem& registry = Object::Create("Registry").Add<QlEventSystem>();
    registry.eventsList = Named::AllEvents();
    GameController& session = Object::Create("Session").Add<GameController>();
    session.currentProfile = std::make_shared<Profile>();
    session.mainBase = Object::Create("Base").Add<MainBase>();
    return session;
}

} // namespace

ShopTest::ShopTest() : session(MakeSession()), excavators(Resources::Add<VehicleType>("VehicleTypes/Excavator")) {
    excavators.categoryName = "Excavator";
}

// The name is used as it is, without a serial number, so a test must give each model a different
// one. Without a type the model belongs to no kind, which is enough to sell it but not to meet a
// step's need for an excavator.
VehicleObject& ShopTest::AddModel(std::string_view name, int price, VehicleType* type) {
    auto& model = Resources::Add<VehicleObject>("Vehicles/" + std::string(name));
    model.name = model.vehicleName = model.templateName = name;
    model.coinPrice = price;
    model.coinPriceText = CatalogueReading::PriceText(price); // as the catalogue fills it in
    model.vehicleType = type;
    Resources::AddTemplate(std::string(VehicleObject::kTemplateFolder) + std::string(name), [](Object& root) {
        root.Add<Rigidbody>().SetMass(kMass);
        root.Child("Body").At({0, 1, 0}).Add<BoxCollider>(Vec3{2, 1.5f, 4});
        // As the game's own templates, which leave the model to whoever makes the vehicle.
        root.Add<Vehicle>();
    });
    return model;
}

Plot& ShopTest::OwnedLot() {
    // Lots and projects draw on the same counter, so a path does not repeat when a test asks for
    // several of them.
    auto& asset = Resources::Add<PlotObject>("Plots/Lot" + std::to_string(++serial_));
    asset.parcelType = PlotObject::ParcelType::Standard;
    asset.parcelName = "Riverside";
    asset.parcelSize = "600";
    Object& root = Object::Create("Lot");
    // Kept inactive while it is filled in, so that the plot wakes with its asset, soil and
    // ownership already set.
    root.SetActive(false);
    Plot& lot = root.Add<Plot>();
    lot.plotObj = asset;
    lot.terrainType = PlotObject::ParcelType::Standard;
    // The lot starts empty. A building comes later, from the panel's build button or from a test's
    // own call to Init.
    lot.spawnBuildingInStart = false;
    lot.owned = true;
    root.SetActive(true);
    session.parcelsList.push_back(lot);
    // Ownership is held in two places, on the plot in the world and in the company's profile, and
    // both have to say the same.
    session.currentProfile->plots.emplace_back(Ref<PlotObject>(asset)).owned = true;
    Tick();
    return lot;
}

BuildingProject& ShopTest::AddProject(std::string_view name, const std::vector<float>& phasePrices) {
    // The id names the asset, its template and its phases. If it is the first thing made, Cabin
    // becomes Cabin1, and its two phases end in Cabin10 and Cabin11.
    const std::string id = std::string(name) + std::to_string(++serial_);
    auto& project = Resources::Add<BuildingProject>("BuildingProjects/" + id);
    project.name = project.projectName = project.templateName = id;
    project.parcelType = PlotObject::ParcelType::Standard;
    RefList<ConstructionTask> steps;
    for (std::size_t p = 0; p < phasePrices.size(); ++p) {
        auto& step = Resources::Add<ConstructionWorkTask>("ConstructionTasks/Building/" + id + std::to_string(p));
        step.taskName = "Dig " + std::to_string(p);
        step.activePlotTypes = PlotObject::ParcelType::Standard;
        step.requiredVehicleTypes.push_back({excavators, VehicleObject::VehicleLevel::LOW});
        auto& phase = Resources::Add<ConstructionPhase>("Phases/" + id + std::to_string(p));
        phase.price = phasePrices[p];
        phase.tasks.push_back(step);
        project.phases.push_back(phase);
        steps.push_back(step);
    }
    // The steps are captured by value, because the template's function is kept after this method
    // has returned and its local list is gone.
    Resources::AddTemplate(std::string(BuildingProject::kTemplateFolder) + id, [steps](Object& root) {
        root.Add<Building>();
        root.Add<BuildingSaveData>();
        // Each step gets a child whose task points at the same asset as the project's phase, so
        // the building and the project speak of the same steps.
        for (const Ref<ConstructionTask> step : steps) root.Child(step->taskName).Add<MonoTask>().taskAsset = step;
    });
    return project;
}

Text& ShopTest::TextIn(Object& parent, std::string name) { return parent.Child(std::move(name)).Add<Text>(); }
Button& ShopTest::ButtonIn(Object& parent, std::string name) { return parent.Child(std::move(name)).Add<Button>(); }

} // namespace bw
