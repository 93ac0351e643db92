// The company's totals that the session keeps or reports, and the developer's tools.
#include "engine/core/log.h"
#include "engine/platform/localization.h"
#include "game/construction/catalogue/construction_task.h"
#include "game/construction/catalogue/folders.h"
#include "game/construction/economy/ql_payment_system.h"
#include "game/machines/excavator/excavator.h"
#include "game/services/social/achievements_manager.h"
#include "game/session/game_controller.h"

#include <typeinfo>

namespace bw {
namespace {

// Keeps the driven company's distance totals up to date, answers for its distance and experience,
// names spawn places and holds two developer aids, one for coins and skills and one for missing
// task texts. The totals live in `currentProfile`; without one, the getters answer 0 and changes
// to the totals are skipped.
constexpr std::string_view kExcavatorDistance = "excavator_distance";
constexpr int kDebugCoins = 5'000'000;
constexpr int kDebugSkill = 20'000;
constexpr std::string_view kMissingSecondText = "XXX";

} // namespace

void GameController::AddTraveledDistance(float distance) {
    if (!currentProfile) return;
    ProfileData& totals = currentProfile->profileData;
    // The multiplier applies before either total is touched, so both grow by the same amount: at a
    // multiplier of 2, a distance of 3 adds 6.
    const float travelled = environmentConfiguration.traveledDistanceMultiplier * distance;
    totals.traveledKm += travelled;
    // Its bigger relatives do not count towards the excavator's achievement.
    if (currentVehicle && typeid(*currentVehicle) == typeid(Excavator)) {
        totals.excavatorTraveledKm += travelled;
        // The fraction is cut off, not rounded, so a total of 12.9 is reported as 12.
        AchievementsManager::CheckAchievement(kExcavatorDistance, int(totals.excavatorTraveledKm));
    }
}

float GameController::GetTraveledDist() const { return currentProfile ? currentProfile->profileData.traveledKm : 0; }

int GameController::GetSumOfExperience() const { return currentProfile ? currentProfile->GetExp() : 0; }

std::string GameController::StoreTypeToString(Spawnpoints place) {
    switch (place) {
    case Spawnpoints::MAIN_BASE: return "Your base";
    case Spawnpoints::COMMON_STORE: return "Products Store";
    case Spawnpoints::GRAVEL_PIT: return "Gravel Pit";
    case Spawnpoints::SAWMILL: return "Sawmill";
    // A place without a name of its own gives an empty text.
    default: return "";
    }
}

void GameController::DebugMode() {
    if (!currentProfile) return;
    QLPaymentSystem::AddCoins(kDebugCoins);
    ProfileData& totals = currentProfile->profileData;
    // The list holds pointers, so the loop raises the profile's own fields, again with each call.
    for (int* skill : {&totals.skillCementFilling, &totals.skillDigging, &totals.skillPickingUp, &totals.skillRolling,
                       &totals.skillTransporting})
        *skill += kDebugSkill;
    Log::Info("{} ; level = {}", GetSumOfExperience(), currentProfile->playerLevel());
}

void GameController::AddTranslations() {
    for (const Ref<ConstructionTask> task : Resources::LoadAll<ConstructionTask>(Folders::kDeliveryTasks)) {
        const std::string term = Localization::Term("CONSTRUCTION_TASK_", task->taskName, "_DESCRIPTION");
        // A term that exists is left alone, so texts already entered survive another run.
        if (!Localization::HasTerm(term))
            Localization::AddTerm(term, {task->taskDescription, std::string(kMissingSecondText)});
    }
}

} // namespace bw
