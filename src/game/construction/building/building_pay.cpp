/*
 * Turns construction work into coins: the pay for the current step, cut by a penalty for heaped
 * dirt during a dig, and a bonus worked out on the building's income. Amounts are booked by name
 * in the building's stats, when it has them, and then go both to the lifetime revenue and to the
 * profile's coins. RewardPlayer sums what PayCurrentStep has booked, so it belongs after the last
 * step's pay.
 */
#include "game/construction/building/building.h"

#include "game/construction/catalogue/building_project.h"
#include "game/construction/economy/ql_payment_system.h"
#include "game/construction/season_events.h"
#include "game/construction/tasks/mono_task.h"
#include "game/ground/pit/building_ground.h"
#include "game/session/game_controller.h"
#include "game/services/social/achievements_manager.h"
#include "game/session/records/building_stats.h"

#include <cmath>

namespace bw {

namespace {

constexpr const char* kDirtPenaltyEntry = "Dirt left on site";
constexpr const char* kBonusEntry = "Construction Bonus";

/// Whole coins, rounded half up.
int WholeCoins(float amount) { return int(std::floor(amount + 0.5f)); }

/// Adds to the company's lifetime earnings, which its achievement counts.
void AddRevenue(int coins) {
    const Ref<GameController> session = GameController::Instance();
    if (!session || !session->currentProfile) return;
    AchievementsManager::CheckAchievement("earn_money", AchievementsManager::AddToCounter("revenue", coins));
}

void PayCompany(int coins) {
    const Ref<GameController> session = GameController::Instance();
    if (session && session->currentProfile) QLPaymentSystem::AddCoins(coins, session->currentProfile->profileData.coins);
}

} // namespace

// A phase priced 250 that is 0.75 done gives 187.5, so 188 coins. Without a valid phase the price
// is 0.
int Building::GetPrice() const {
    if (!project || !HasIndex(project->phases, currentPhase) || !project->phases[currentPhase]) return 0;
    return WholeCoins(project->phases[currentPhase]->price * currentTaskDonePercentage());
}

// A volume of 12 at the fallback multiplier of 5 makes 60 coins, but a price of 101 caps it at 50.
int Building::GetPenalty() const {
    if (!IsDigging()) return 0;
    const Ref<GameController> session = GameController::Instance();
    const float multiplier = session ? session->environmentConfiguration.heapPenaltyMultiplier : 5.0f;
    const int penalty = WholeCoins(ground->GetVolumeOfHeapMadeByPlayer() * multiplier);
    // Dirt never costs more than half the pay.
    return penalty < 0 ? 0 : std::min(GetPrice() / 2, penalty);
}

// Has to run before the step changes, as the price, the penalty and the entry's name come from the
// current step and phase.
void Building::PayCurrentStep() {
    int pay = GetPrice();
    if (IsDigging()) {
        const int penalty = GetPenalty();
        if (penalty >= 1) {
            if (stats) stats->moneySpent[kDirtPenaltyEntry] += penalty;
            pay -= penalty;
        }
    }
    // Holds the net pay: of a price of 100 with a penalty of 30, 70 goes here and 30 into
    // moneySpent.
    if (stats && currentTask->taskAsset) stats->tasksIncome[currentTask->taskAsset->taskName] += pay;
    AddRevenue(pay);
    PayCompany(pay);
}

int Building::RewardPlayer(float percent) {
    int income = 0;
    if (stats) {
        // A bonus booked earlier is part of this sum, so a second call would pay a bonus on it.
        for (const auto& [entry, coins] : stats->tasksIncome) income += coins;
    } else if (project) {
        for (const Ref<ConstructionPhase> phase : project->phases)
            if (phase) income += int(phase->price);
    }
    // Exactly 1 stays the whole income, not one percent of it, while 15 becomes 0.15.
    if (percent > 1) percent /= 100;  // A percentage.
    int bonus = WholeCoins(percent * float(income));
    if (stats) stats->tasksIncome[kBonusEntry] += bonus;
    // The season pays on top, booked under its own label; a season without one pays nothing.
    if (const Ref<SeasonEvents> seasons = SeasonEvents::GetInstance()) {
        const SeasonEvents::Bonus season = seasons->GetSeasonBonus(income);
        if (!season.label.empty()) {
            if (stats) stats->tasksIncome[season.label] += season.coins;
            bonus += season.coins;
        }
    }
    AddRevenue(bonus);
    PayCompany(bonus);
    return bonus;
}

} // namespace bw
