#include "game/construction/building/building.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/tasks/mono_task.h"
#include "game/session/game_controller.h"

namespace bw {

namespace {

/// The counter of a skill in the company's totals and in the building's; null for a category that earns none.
struct SkillCounters {
    int* company = nullptr;
    int* building = nullptr;
};

SkillCounters CountersFor(const std::string& category, ProfileData& company, Building& building) {
    if (category == "Excavator" || category == "Big Excavator")
        return {&company.skillDigging, &building.skillDigging};
    if (category == "Delivery Truck" || category == "Flatbed")
        return {&company.skillTransporting, &building.skillTransporting};
    if (category == "Roller") return {&company.skillRolling, &building.skillRolling};
    if (category == "Crane" || category == "Mobile Crane")
        return {&company.skillPickingUp, &building.skillPickingUp};
    if (category == "Concrete Mixer" || category == "Big Concrete Mixer" || category == "Concrete pump")
        return {&company.skillCementFilling, &building.skillCementFilling};
    return {};
}

} // namespace

void MonoTask::addExp(float donePercentage) {
    const Ref<GameController> session = GameController::Instance();
    if (!taskAsset || !build || !session || !session->currentProfile) return;
    const int gain = int(float(exp) * donePercentage);
    // Only the vehicles that the step requires earn; each listed category counts, even twice for one skill.
    for (const ConstructionTask::RequiredVehicleType& type : taskAsset->requiredVehicleTypes) {
        if (!type.vehicleType) continue;
        const SkillCounters counters = CountersFor(type.vehicleType->categoryName, session->currentProfile->profileData, *build);
        if (!counters.company) continue;
        *counters.company += gain;
        *counters.building += gain;
    }
}

} // namespace bw
