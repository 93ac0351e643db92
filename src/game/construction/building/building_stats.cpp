/*
 * Keeps the running totals of a construction: products delivered, money spent, dirt dug and
 * seconds worked. `stats` is created on first need by whichever method gets there first. Delivered
 * products are rebuilt from `products` at each refresh, while money and time build up.
 * `GetCurrentBuildingStats` answers with a copy that includes the time still running, and
 * `BookRunningStats` adds that time to the totals for good.
 */
#include "game/construction/building/building.h"

#include "game/construction/catalogue/product.h"
#include "game/construction/catalogue/vehicle_object.h"
#include "game/construction/sites/on_map_area.h"
#include "game/ground/pit/building_ground.h"
#include "game/session/game_controller.h"
#include "game/session/records/building_stats.h"


namespace bw {

namespace {

constexpr const char* kPlainDeliveryMessage = "Delivered products to the construction site";

/// Whole seconds, the fraction dropped.
int WholeSecondsSince(DateTime since) { return int(Clock::Local().SecondsSince(since)); }

/// The configured message names its arguments "{0,0}" and "{1,0}": a number and a width.
std::string FormatDelivery(std::string pattern, const std::string& what, const std::string& where) {
    // The search resumes behind the inserted text, so a name that itself contains the mark is not
    // expanded again and the loop ends. "{0,0} to {1,0}" with "Crane" and "Lot 4" becomes "Crane
    // to Lot 4".
    const auto replace = [&](std::string_view mark, const std::string& text) {
        for (std::size_t at = pattern.find(mark); at != std::string::npos; at = pattern.find(mark, at + text.size()))
            pattern.replace(at, mark.size(), text);
    };
    replace("{0,0}", what);
    replace("{1,0}", where);
    replace("{0}", what);
    replace("{1}", where);
    return pattern;
}

} // namespace

std::shared_ptr<BuildingStats> Building::GetCurrentBuildingStats() {
    RefreshStats();
    auto snapshot = std::make_shared<BuildingStats>(*stats);
    snapshot->dirtDug = IsDigging() ? ground->currentDugAmount : stats->dirtDug;
    // Only the copy gets the running time and `saveTimestamp` stays put, so asking repeatedly
    // counts nothing twice: 100 booked seconds and 30.9 since the timestamp give 130.
    snapshot->timeSpent = stats->timeSpent + WholeSecondsSince(saveTimestamp);
    return snapshot;
}

void Building::BookRunningStats() {
    RefreshStats();
    // The time is booked once: the timestamp moves on with it.
    stats->timeSpent += WholeSecondsSince(saveTimestamp);
    saveTimestamp = Clock::Local();
    // The amount is assigned, not added, so booking twice during one dig does not double it.
    // Outside digging the last booked amount stands.
    if (IsDigging()) stats->dirtDug = ground->currentDugAmount;
}

void Building::RefreshStats() {
    if (!stats) stats = std::make_shared<BuildingStats>();
    // Emptied first, so that a product no longer in `products` does not linger from an earlier
    // refresh.
    stats->productsDelivered.clear();
    for (const auto& [product, count] : products)
        if (product) stats->productsDelivered[product->name] = count;
}

void Building::AddMoneySpentToStats(const std::string& deliveredObject, int cost) {
    if (!stats) stats = std::make_shared<BuildingStats>();
    // The message is the key, so repeated deliveries of one object to the same parcel add up in a
    // single entry.
    stats->moneySpent[GetDeliveryMsg(deliveredObject)] += cost;
}

std::string Building::GetDeliveryMsg(const std::string& deliveredObject) const {
    const Ref<GameController> session = GameController::Instance();
    // The message needs both the parcel's name and the session's configured pattern. When either
    // is out of reach, costs are booked under the one plain text.
    if (!area || !area->plotObj || !session) return kPlainDeliveryMessage;
    return FormatDelivery(session->environmentConfiguration.deliveryMessage, deliveredObject, area->plotObj->parcelName);
}

void Building::CraneDelivered(const VehicleObject& crane) {
    hasCraneBeenDelivered = true;
    const Ref<GameController> session = GameController::Instance();
    AddMoneySpentToStats(crane.vehicleName, session ? session->environmentConfiguration.craneDeliveryPrice : 500);
}

} // namespace bw
