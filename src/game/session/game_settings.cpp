/*
 * Holds the player's options in memory and mirrors them to the preferences. The first call of
 * Instance reads the stored values, and from then on the getters answer from the fields. Setters
 * update the field, write the preference and raise OnGameSettingsChanged; one group does so on
 * every call, the other only when the value differs. The graphics quality also drives the
 * renderer's level and the additive props scene, which is touched only while a session reports its
 * level as ready.
 */
#include "game/session/game_settings.h"

#include "engine/core/per_app.h"
#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/render/environment.h"
#include "engine/scene/scenes.h"
#include "game/session/game_controller.h"

namespace bw {
namespace {

constexpr int kLowMemoryCapMb = 2048;    ///< At most this much memory gets the low quality.
constexpr int kMediumMemoryCapMb = 4096; ///< Above this the high quality.
constexpr std::string_view kPropsScene = "Props";

constexpr std::string_view kSoundVolumeKey = "SoundVolume";
constexpr std::string_view kMusicVolumeKey = "MusicVolume";
constexpr std::string_view kSensitivityKey = "SensitivityValue";
constexpr std::string_view kSteeringKey = "SteeringValue";
constexpr std::string_view kGraphicModeKey = "GraphicMode";
constexpr std::string_view kMetricsKey = "Metrics";
constexpr std::string_view kGBTypeKey = "GBType";
constexpr std::string_view kAutosaveInCloudKey = "AutosaveInCloud";
constexpr std::string_view kAutorotateCamKey = "RevGearAutorotateCam";
constexpr std::string_view kGraphicsQualityKey = "GraphicsQuality";
constexpr std::string_view kVibrationKey = "Vibration";
constexpr std::string_view kExcavatorSteeringKey = "ExcavatorSteering";
constexpr std::string_view kTutorialStateKey = "TutorialState";

// The event comes last, so a listener that reads the setting back through its getter, or from the
// preferences, gets the new value.
void StoreAndAnnounce(float& field, float value, std::string_view key) {
    field = value;
    Preferences::SetFloat(key, value);
    GameSettings::OnGameSettingsChanged.Raise();
}

void StoreAndAnnounce(int& field, int value, std::string_view key) {
    field = value;
    Preferences::SetInt(key, value);
    GameSettings::OnGameSettingsChanged.Raise();
}

// Setting the value already held writes nothing and raises nothing, so a listener may set the same
// value again without causing an endless round of events.
void StoreAndAnnounceChange(int& field, int value, std::string_view key) {
    if (field != value) StoreAndAnnounce(field, value, key);
}

// False without a session, and while LoadGUIOnStart is still bringing the level in: it clears
// isGUILoaded on creation and sets it as its last step. This keeps a change of quality from
// loading the props alongside that start-up.
bool PropsMayChange() {
    const Ref<GameController> session = GameController::Instance();
    return session && session->isGUILoaded;
}

} // namespace

GameSettings& GameSettings::Instance() {
    GameSettings& settings = PerApp<GameSettings>();
    // Loading waits for the first use. Load sets the flag before it announces anything, so a
    // listener that calls Instance during the load does not start a second one.
    if (!settings.loaded) settings.Load();
    return settings;
}

void GameSettings::Load() {
    // First, so that a listener of the announcements below finds the settings made.
    loaded = true;
    soundVolume = Preferences::GetFloat(kSoundVolumeKey, 1);
    musicVolume = Preferences::GetFloat(kMusicVolumeKey, 1);
    sensitivityValue = Preferences::GetFloat(kSensitivityKey, 1);
    // A negative stored number is raised to 0, so -3 reads as 0. There is no upper limit here;
    // GetGraphicModeName copes with a mode beyond its table.
    steeringValue = std::max(Preferences::GetInt(kSteeringKey), 0);
    graphicsModeValue = std::max(Preferences::GetInt(kGraphicModeKey), 0);
    metrics = Preferences::GetInt(kMetricsKey);
    gbType = Preferences::GetInt(kGBTypeKey);
    autosaveCloud = Preferences::GetInt(kAutosaveInCloudKey);
    revCamOn = Preferences::GetInt(kAutorotateCamKey);
    // The renderer and the props follow the stored quality; a missing one is chosen, stored and announced.
    hadStoredQuality = Preferences::HasKey(kGraphicsQualityKey);
    // Without a stored value the field stays at -1. The medium quality, 1, then differs from it,
    // so the call below stores and announces it. With a stored 2 the field already holds 2, and
    // that call only switches the renderer and the props.
    if (hadStoredQuality) graphicsQuality = Preferences::GetInt(kGraphicsQualityKey, kMediumQuality);
    SetGraphicsQuality(Preferences::HasKey(kGraphicsQualityKey) ? graphicsQuality : kMediumQuality);
    // Vibration is on unless the player has turned it off: a missing key counts as on, and a
    // stored number counts as on only if it is 1.
    vibration = !Preferences::HasKey(kVibrationKey) || Preferences::GetInt(kVibrationKey) == 1;
    excavatorSteering = Preferences::GetInt(kExcavatorSteeringKey);
    tutorialState = Preferences::GetInt(kTutorialStateKey);
}

// Mode 1 gives "WINTER". A number outside the table, such as 3, gives "Default", since neither the
// setter nor the load keeps the mode below the table's size.
std::string GameSettings::GetGraphicModeName() const {
    const bool known = graphicsModeValue >= 0 && graphicsModeValue < int(kGraphicModes.size());
    return known ? std::string(kGraphicModes[graphicsModeValue]) : "Default";
}

// These setters store the value as given, without limiting its range, and announce it even when it
// is unchanged.
void GameSettings::SetSoundValue(float volume) { StoreAndAnnounce(soundVolume, volume, kSoundVolumeKey); }
void GameSettings::SetMusicValue(float volume) { StoreAndAnnounce(musicVolume, volume, kMusicVolumeKey); }
void GameSettings::SetSensitvityValue(float sensitivity) {
    StoreAndAnnounce(sensitivityValue, sensitivity, kSensitivityKey);
}
void GameSettings::SetSteeringValue(int steering) { StoreAndAnnounce(steeringValue, steering, kSteeringKey); }
void GameSettings::SetGraphicModeValue(int mode) { StoreAndAnnounce(graphicsModeValue, mode, kGraphicModeKey); }

// Written out by hand because the field is a bool, which the helpers do not take. The 1 stored
// here is what Load compares with.
void GameSettings::SetVibrationValue(bool on) {
    vibration = on;
    Preferences::SetInt(kVibrationKey, on ? 1 : 0);
    OnGameSettingsChanged.Raise();
}

void GameSettings::SetMetrics(int value) { StoreAndAnnounceChange(metrics, value, kMetricsKey); }
void GameSettings::SetGBType(int value) { StoreAndAnnounceChange(gbType, value, kGBTypeKey); }
void GameSettings::SetAutosaveInCloud(int value) { StoreAndAnnounceChange(autosaveCloud, value, kAutosaveInCloudKey); }
void GameSettings::SetAutorotateCam(int value) { StoreAndAnnounceChange(revCamOn, value, kAutorotateCamKey); }
void GameSettings::SetTutorialState(int state) { StoreAndAnnounceChange(tutorialState, state, kTutorialStateKey); }
// The layout is kept as its enum number, which GetExcavatorSteering casts back, so renumbering the
// enum would change the meaning of stored preferences.
void GameSettings::SetExcavatorSteeringISO(ExcavatorSteering layout) {
    StoreAndAnnounceChange(excavatorSteering, int(layout), kExcavatorSteeringKey);
}

// The renderer and the props are switched even if the quality is unchanged. Load depends on that,
// because it has already put the stored quality in the field.
void GameSettings::SetGraphicsQuality(int quality) {
    // The renderer's levels count from 1. An unknown quality is kept, but switches nothing.
    if (quality >= kLowQuality && quality <= kHighQuality) {
        Environment::Current().qualityLevel = Environment::kLowQuality + quality;
        if (quality == kLowQuality) UnloadPropsScene();
        else LoadPropsScene();
    }
    StoreAndAnnounceChange(graphicsQuality, quality, kGraphicsQualityKey);
}

// Both caps belong to the lower side: 2048 MB still gets the low quality, 4096 MB the medium one,
// and 4097 MB the high one.
void GameSettings::SetDefaultGraphicSettings() {
    const int memoryMb = Device::SystemMemoryMb();
    if (memoryMb <= kLowMemoryCapMb) SetGraphicsQuality(kLowQuality);
    else if (memoryMb > kMediumMemoryCapMb) SetGraphicsQuality(kHighQuality);
    else SetGraphicsQuality(kMediumQuality);
}

void GameSettings::LoadPropsScene() {
    // The load is additive, so the level stays in place. The search for the scene keeps repeated
    // calls, such as going from medium to high, from adding a second copy.
    if (PropsMayChange() && !Scenes::Find(kPropsScene)) Scenes::Load(kPropsScene, LoadMode::Additive);
}

void GameSettings::UnloadPropsScene() {
    if (PropsMayChange() && Scenes::Find(kPropsScene)) Scenes::Unload(kPropsScene);
}

} // namespace bw
