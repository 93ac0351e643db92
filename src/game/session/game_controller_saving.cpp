// Saving the company, the autosave, the sign-in reward and leaving the town.
#include "engine/core/log.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/construction/catalogue/product.h"
#include "game/construction/economy/ql_payment_system.h"
#include "game/machines/loose/dragable_product.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_controller.h"
#include "game/session/scene_names.h"
#include "game/session/storage/profiles.h"
#include "game/session/storage/ql_player_prefs.h"
#include "game/vehicles/tools/tool.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

constexpr std::string_view kAutosave = "Autosave";
constexpr std::string_view kRewardRoutine = "RewardEveryProfile";
constexpr std::string_view kRewardGranted = "FacebookRewardGranted";

using Location = ProductData::ProductLocation;

std::shared_ptr<ProductData> RecordOf(const DragableProduct& piece) {
    auto record = std::make_shared<ProductData>(piece.product, piece.product->storeSellUnit, Location::ON_MAP);
    record->inStore = piece.isInStoreBorders;
    record->position = piece.transform().position();
    record->rotation = piece.transform().rotation();
    record->plotObject = piece.plotObj;
    return record;
}

} // namespace

bool GameController::SaveGame() {
    // A damaged company would overwrite the backup that it is shown from.
    if (!currentProfile || currentProfile->damaged) return false;
    for (const Ref<Vehicle> vehicle : RefList<Vehicle>(vehiclesList))
        if (vehicle && !IsRented(*vehicle)) currentProfile->ApplyVehicleChanges(vehicle);
    UpdatePlotsData();
    UpdateQuestAreasData();
    UpdateSpecialBuildingsData();
    UpdateProfilesProductData();
    UpdateToolstData();
    if (!Profiles::Instance().SaveProfile(currentProfile)) {
        Log::Error("The company \"{}\" could not be saved; its last save stands", currentProfile->companyName);
        return false;
    }
    EventsManager::GameSaved();
    return true;
}

void GameController::UpdateProfilesProductData() {
    if (!currentProfile) return;
    std::vector<std::shared_ptr<ProductData>> warehouse, store, contracts;
    for (const std::shared_ptr<ProductData>& record : currentProfile->products) {
        if (!record || record->amount <= 0) continue;
        if (record->location == Location::WAREHOUSE) warehouse.push_back(record);
        else if (record->location == Location::STORE) store.push_back(record);
        else if (record->location == Location::QUEST) contracts.push_back(record);
    }
    // The pieces on the map are written as they lie now.
    auto& products = currentProfile->products;
    products.clear();
    for (const Ref<DragableProduct> piece : productsList)
        if (piece && piece->product) products.push_back(RecordOf(*piece));
    for (const auto* kept : {&warehouse, &store, &contracts})
        products.insert(products.end(), kept->begin(), kept->end());
}

void GameController::UpdateToolstData() {
    tools = FindAll<Tool>();
    std::vector<PlacedObjectData> records;
    for (const Ref<Tool> tool : tools) records.push_back(tool->SaveData());
    currentProfile->tools = std::move(records);
}

// The autosave.

void GameController::StartAutosave() { StartRoutine(kAutosave, Autosave()); }

Routine GameController::Autosave() {
    if (runningAutosave) co_return;
    runningAutosave = true;
    while (true) {
        // Read anew each time, so that a change applies from the next save.
        auto interval = Seconds(_autosaveInterval);
        co_await interval;
        SaveGame();
    }
}

void GameController::SetAutosaveInterval(float seconds) {
    const bool wasRunning = runningAutosave;
    StopAutosave();
    _autosaveInterval = seconds;
    // Outside the town there is nothing to save, so a change there waits for the next `Init`.
    if (wasRunning) StartAutosave();
}

void GameController::StopAutosave() {
    runningAutosave = false;
    StopRoutine(kAutosave);
}

// The sign-in reward.

void GameController::RewardCoins() {
    if (QLPlayerPrefs::HasKey(kRewardGranted)) return;
    StartRoutine(kRewardRoutine, RewardEveryProfile(environmentConfiguration.facebookLoginRewerd));
    QLPlayerPrefs::SetInt(kRewardGranted, 1);
}

Routine GameController::RewardEveryProfile(int coins) {
    for (const std::shared_ptr<Profile>& company : Profiles::Instance().GetProfilesList()) {
        Profiles::Instance().AddCoinsToSavedProfile(company->profileID, coins);
        // The company in play has it too, or its next save would write its old total over the reward.
        if (currentProfile && !currentProfile->damaged && currentProfile->profileID == company->profileID)
            QLPaymentSystem::AddCoins(coins, currentProfile->profileData.coins);
        co_await EndOfFrame{};
    }
    if (isGameLoaded) co_return;
    // The menu shows the new totals.
    Profiles::Instance().Reinit();
    Scenes::Load(SceneNames::kMenu);
}

// Leaving.

void GameController::Clear() {
    vehiclesList.clear();
    rentalVehicles.clear();
    currentConsructions.clear();
    currentQuests.clear();
    onMapAreaList.clear();
    questAreaList.clear();
    stores.clear();
    productsList.clear();
    ownedVehicles.clear();
    parcelsList.clear();
    tools.clear();
    loadingPlots.Clear();
    restoringSites.Clear();
    areaToSelect = nullptr;
    currentProfile.reset();
    EventsManager::OnConstructionProgress.Remove(this, &GameController::UpdateSelectedConstruction);
    isGameLoaded = false;
    // A vehicle of the level that is being left must not be resumed in the next one.
    StopRoutine(kResumeRoutine);
    StopAutosave();
    Profiles::Instance().Reinit();
}

} // namespace bw
