#include "game/services/social/cloud_manager.h"

#include "engine/core/clock.h"
#include "engine/platform/device.h"
#include "engine/platform/services/services.h"
#include "engine/scene/find.h"
#include "game/services/service_reply.h"

#include <fmt/format.h>

namespace bw::Quellor {
namespace {

constexpr std::string_view kNotAuthenticated = "User is not authenticated";
/// A new slot is named after the local time, in ticks of 100 ns.
constexpr std::string_view kNewSlotPrefix = "save";

GameServicesProvider& Provider() { return Services::GameServices(); }

} // namespace

Ref<CloudManager> CloudManager::Instance() { return FindCached<CloudManager>("CloudManager"); }

void CloudManager::SaveToCloud(Bytes data, std::int64_t ticks) {
    saveData = std::move(data);
    saveTicks = ticks;
    isSavingAction = true;
    OnCloudSaveStart.Raise();
    if (!Provider().isAuthenticated) return Fail(std::string(kNotAuthenticated));
    ChooseSlot({"Save game progress", int(androidMaxDisplayedGames), true, true});
}

void CloudManager::LoadFromCloud() {
    isSavingAction = false;
    OnCloudLoadStart.Raise();
    if (!Provider().isAuthenticated) return Fail(std::string(kNotAuthenticated));
    ChooseSlot({"Select saved game to load", int(androidMaxDisplayedGames), false, true});
}

void CloudManager::ChooseSlot(const GameServicesProvider::ChooserOptions& options) {
    Provider().ChooseSlot(options, WhileAlive(this, &CloudManager::SavedGameSelected));
}

void CloudManager::SavedGameSelected(Status status, std::string slot) {
    if (!Succeeded(status, "Error selecting save game: ")) return;
    if (isSavingAction && slot.empty()) slot = fmt::format("{}{}", kNewSlotPrefix, Clock::Local().ticks);
    Provider().OpenSlot(slot, [alive = Ref<CloudManager>(this), slot](Status opened) {
        if (alive) alive->SavedGameOpened(opened, slot);
    });
}

void CloudManager::SavedGameOpened(Status status, const std::string& slot) {
    if (!Succeeded(status, "Error opening game: ")) return;
    if (isSavingAction) {
        const GameServicesProvider::SlotUpdate update{saveTicks, "Saved Game at " + LocalDateText(Clock::Local()),
                                                      saveData};
        Provider().CommitSlot(slot, update, WhileAlive(this, &CloudManager::SavedGameWritten));
    } else {
        Provider().ReadSlot(slot, WhileAlive(this, &CloudManager::SavedGameLoaded));
    }
}

void CloudManager::SavedGameWritten(Status status) {
    if (Succeeded(status, "Error saving game: ")) OnCloudSaveSuccess.Raise();
}

void CloudManager::SavedGameLoaded(Status status, const Bytes& data) {
    if (Succeeded(status, "Error reading game: ")) OnCloudLoadSuccess.Raise(data);
}

bool CloudManager::Succeeded(Status status, std::string_view failure) const {
    if (status == Status::Success) return true;
    Fail(fmt::format("{}{}", failure, NameOf(status)));
    return false;
}

void CloudManager::Fail(const std::string& message) const {
    if (isSavingAction) OnCloudSaveFailed.Raise(message);
    else OnCloudLoadFailed.Raise(message);
}

} // namespace bw::Quellor
