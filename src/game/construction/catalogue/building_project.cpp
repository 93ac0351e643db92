/*
 * Answers what a project needs and how it is named on screen. Vehicle needs are collected from the
 * tasks of all phases, merged to one level per category, and then adjusted by the project's own
 * additions and removals; `FleetMeets` holds the result against a list of models. Shown texts come
 * from the localization, with the asset's own fields as the fallback.
 */
#include "game/construction/catalogue/building_project.h"

#include "engine/platform/localization.h"
#include "game/construction/catalogue/product.h"

namespace bw {
namespace {

/// The text of the first of the project's terms that has one.
std::optional<std::string> Translated(const BuildingProject& project,
                                      std::initializer_list<std::string_view> suffixes) {
    // The order of the suffixes is their priority: a mission name, where one exists, wins over a
    // project name.
    for (const std::string_view suffix : suffixes)
        if (const std::string term = Localization::Term("BUILDING_PROJECT_", project.name, suffix);
            Localization::HasTerm(term))
            return Localization::Translate(term);
    return std::nullopt;
}

/// A category named twice keeps the lower level, so that the project is offered as soon as any step can be done.
void Merge(BuildingProject::RequiredVehicles& needs, const ConstructionTask::RequiredVehicleType& need) {
    // A need without a category would otherwise be entered under a null key.
    if (!need.vehicleType) return;
    auto* level = needs.Find(need.vehicleType);
    if (!level) needs[need.vehicleType] = need.vehicleLevel;
    else *level = std::min(*level, need.vehicleLevel);
}

} // namespace

int Mission::GetProductRequiredAmount(Ref<Product> product) const {
    // The first matching entry answers and later ones are not added: entries of 5 and 3 for one
    // product give 5.
    for (const RequiredProducts& need : deliveryProducts)
        if (need.prod == product) return need.amount;
    return 0;
}

std::string BuildingProject::ShownName() const {
    // With no translated term the project name is shown, and the asset's name if that is empty
    // too.
    return Translated(*this, {"_MISSION_NAME", "_PROJECT_NAME"}).value_or(projectName.empty() ? name : projectName);
}

std::string BuildingProject::ShownDescription() const {
    return Translated(*this, {"_SHORT_DESCRIPTION"}).value_or(shortDescription);
}

BuildingProject::RequiredVehicles BuildingProject::GetRequiredVehicles() const {
    RequiredVehicles needs;
    for (const Ref<ConstructionPhase> phase : phases)
        for (const Ref<ConstructionTask> task : phase->tasks)
            for (const auto& need : task->requiredVehicleTypes) Merge(needs, need);
    for (const auto& need : additionalRequiredVehicles) Merge(needs, need);
    // Removal comes last, so it strikes a category whether a task or the additional list asked for
    // it. The level given in the removal is not looked at.
    for (const auto& struck : removeRequiredVehicles)
        if (struck.vehicleType) needs.Remove(struck.vehicleType);
    return needs;
}

bool FleetMeets(const BuildingProject::RequiredVehicles& needs, const RefList<VehicleObject>& models) {
    // Each category is tested on its own and one model at or above its level is enough. Null
    // models are passed over.
    return std::ranges::all_of(needs, [&](const auto& need) {
        return std::ranges::any_of(models, [&](Ref<VehicleObject> model) {
            return model && model->vehicleType == need.first && model->vehicleLevel >= need.second;
        });
    });
}

} // namespace bw
