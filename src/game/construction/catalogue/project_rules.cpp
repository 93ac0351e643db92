#include "game/construction/catalogue/catalogue_reading.h"

// The rules that a project's data must keep for its sites to be finishable. Each of these faults would show only
// late in a game, as a step that never comes or a fleet that cannot finish what it was offered.

namespace bw::CatalogueReading {
namespace {

/// A site asks a delivery step for the project's whole amount of each of its products, so a product delivered in
/// two steps would be bought twice, and one with no amount would never be asked for.
void CheckDeliveries(const BuildingProject& project, const DataTable& table) {
    RefList<Product> delivered;
    for (const Ref<ConstructionPhase> phase : project.phases)
        for (const Ref<ConstructionTask> task : phase->tasks) {
            const auto delivery = task.As<ConstructionDeliveryTask>();
            if (!delivery) continue;
            for (const Ref<Product> product : delivery->products) {
                if (Contains(delivered, product))
                    table["phases"].Fail(fmt::format("{} is delivered in two steps: deliver it in one", product->name));
                if (project.GetProductRequiredAmount(product) == 0)
                    table["phases"].Fail(
                        fmt::format("{} is delivered in {}, but deliveryProducts gives no amount of it", product->name,
                                    phase->name));
                delivered.push_back(product);
            }
        }
}

/// The project is offered to a fleet that has the lowest level named for a category, so a step that names a higher
/// one would stop a company that was told it could build this.
void CheckLevels(const BuildingProject& project, const DataTable& table) {
    OrderedMap<Ref<VehicleType>, VehicleObject::VehicleLevel> named;
    const auto note = [&](const ConstructionTask::RequiredVehicleType& need, std::string_view where) {
        if (!need.vehicleType) return;
        const auto* level = named.Find(need.vehicleType);
        if (level && *level != need.vehicleLevel)
            table["phases"].Fail(fmt::format("{} names {} at {}, and another step at {}: name it at one level", where,
                                             need.vehicleType->categoryName, NameOf(need.vehicleLevel),
                                             NameOf(*level)));
        named[need.vehicleType] = need.vehicleLevel;
    };
    for (const Ref<ConstructionPhase> phase : project.phases)
        for (const Ref<ConstructionTask> task : phase->tasks)
            for (const auto& need : task->requiredVehicleTypes) note(need, task->name);
    for (const auto& need : project.additionalRequiredVehicles) note(need, "additionalRequiredVehicles");
}

void CheckSoils(const ConstructionTask& task, const DataTable& table) {
    if (task.activePlotTypes == PlotObject::ParcelType::None)
        table.Fail("give the step its activePlotTypes: on no soil it is never queued");
}

} // namespace

void Check(const ConstructionWorkTask& task, const DataTable& table) { CheckSoils(task, table); }

void Check(const ConstructionDeliveryTask& task, const DataTable& table) {
    // One without products is the haul of a pit's dirt, which counts what reaches the dump.
    CheckSoils(task, table);
    for (const Ref<Product> product : task.products)
        if (!Contains(task.productSource->products, product))
            table["productSource"].Fail(fmt::format("{} does not sell {}", task.productSource->name, product->name));
}

void Check(const ConstructionPhase& phase, const DataTable& table) {
    if (phase.tasks.empty()) table["tasks"].Fail("a phase needs a step");
}

void Check(const BuildingProject& project, const DataTable& table) {
    CheckDeliveries(project, table);
    CheckLevels(project, table);
}

void Check(const QuestProject& project, const DataTable& table) {
    Check(static_cast<const BuildingProject&>(project), table);
}

void CheckLot(const BuildingProject& project, const DataTable& table) {
    Check(project, table);
    if (project.parcelType == PlotObject::ParcelType::None)
        table.Fail("give the project its parcelType: on no soil it is offered on no lot");
}

void Check(const SpecialBuildingProject& landmark, const DataTable& table) {
    if (landmark.templatesNames.empty()) table["templatesNames"].Fail("a landmark needs at least one part");
}

} // namespace bw::CatalogueReading
