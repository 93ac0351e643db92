/*
 * Brings the session up in stages. `OnCreate` keeps one controller across scenes, settles language
 * and quality, checks the data folder and starts the services; `Init` restores a company. Sites
 * then report to `FinishedLoadingPlot`, and once none is outstanding `GameLoaded` announces it and
 * starts the routine that resumes the driven vehicle.
 */
#include "game/session/game_controller.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/platform/localization.h"
#include "engine/render/texture.h"
#include "game/services/analytics/firebase_manager.h"
#include "game/services/analytics/ql_analytics.h"
#include "game/services/social/facebook_manager.h"
#include "game/services/social/social_manager.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_settings.h"
#include "game/session/storage/ql_player_prefs.h"
#include "game/vehicles/vehicle.h"

namespace bw {
namespace {

constexpr std::string_view kLanguageChosen = "LANGUAGE_SELECTED";
constexpr std::string_view kFirstRunDone = "tutorial";
constexpr std::string_view kFallbackLanguage = "English";
constexpr int kLowQualitySamples = 1;
constexpr int kSamples = 2;

} // namespace

void GameController::OnCreate() {
    // A second controller must leave here, before it could replace `instance` or start the
    // services again.
    if (instance && instance.get() != this) {
        object().DestroyNow();
        return;
    }
    if (!QLPlayerPrefs::HasKey(kLanguageChosen)) Localization::SetLanguage(kFallbackLanguage);
    object().KeepAcrossScenes();
    instance = this;
    // Until the tutorial has begun every start is a first run, but a quality that the player chose stays.
    GameSettings& settings = GameSettings::Instance();
    if (!QLPlayerPrefs::HasKey(kFirstRunDone) && !settings.HadStoredQuality()) settings.SetDefaultGraphicSettings();
    try {
        EnvironmentConfiguration::CheckEnvironment();
        environmentConfiguration.CheckTestProfile();
    } catch (const std::exception& failure) {
        // The menu still runs; saving will then report its own failures.
        Log::Error("The data folder is not ready: {}", failure.what());
    }
    // Outside the `try`, so the services start even when the data folder check has failed.
    StartServices();
}

void GameController::StartServices() {
    if (const Ref<FirebaseManager> analytics = FirebaseManager::Instance()) analytics->Init();
    Device::KeepScreenAwake();
    if (const Ref<FacebookManager> social = FacebookManager::Instance()) social->Init();
    if (const Ref<SocialManager> gameServices = SocialManager::Instance()) gameServices->Init();
}

void GameController::OnEnable() {
    ListenWhileEnabled(GameSettings::OnGameSettingsChanged, this, &GameController::GameSettingsChanged);
    // Called once directly, because a change made before this listener was added would otherwise
    // not reach the texture.
    GameSettingsChanged();
    ListenWhileEnabled(QLAnalytics::OnLoginAction, this, &GameController::RewardCoins);
}

void GameController::GameSettingsChanged() {
    Texture* texture = environmentConfiguration.buildingTexture.get();
    if (!texture) return;
    const bool low = GameSettings::Instance().GetGraphicsQuality() == GameSettings::kLowQuality;
    texture->antiAliasing = low ? kLowQualitySamples : kSamples;
}

void GameController::Init() {
    // Until `Clear`, which takes this listener away again.
    EventsManager::OnConstructionProgress.Add(this, &GameController::UpdateSelectedConstruction);
    LoadAllData();
    // Sites may still be restoring at this point; `restoringSites` marks those whose earlier
    // records a save must leave standing.
    StartAutosave();
}

void GameController::FinishedLoadingPlot(Ref<OnMapArea> site) {
    restoringSites.Remove(site);
    // A site that is not awaited, such as a contract's or one that has already reported, stops
    // here. With two awaited, the first report leaves one and the second calls `GameLoaded`.
    if (!loadingPlots.Remove(site)) return;
    // During the site step the moment waits for its end, when every site has had its record.
    if (!isLoadingSites && !loadingPlots.AnyAlive()) GameLoaded();
}

void GameController::GameLoaded() {
    if (isGameLoaded) return;
    // Set before the calls below, so that a call arriving from within them returns at once.
    isGameLoaded = true;
    StartRoutine(kResumeRoutine, ResumeWhenLevelIsReady());
    if (areaToSelect) SelectConstruction(areaToSelect);
    EventsManager::GameLoaded();
}

Routine GameController::ResumeWhenLevelIsReady() {
    co_await EndOfFrame{};
    while (!currentVehicle || !isGUILoaded) co_await EndOfFrame{};
    // Read after the wait, so this is the vehicle driven now, which may differ from the one at
    // loading.
    currentVehicle->ResumeVehicle();
}

} // namespace bw
