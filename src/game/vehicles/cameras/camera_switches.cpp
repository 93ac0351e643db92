/*
 * Small independent components that set up a camera or the scene around it. Two subscribe when
 * enabled and act as their event arrives, the post-processing on a settings change and the fog on
 * the map's; the other two do their work once, at start or creation.
 */
#include "game/vehicles/cameras/camera_switches.h"

#include "engine/platform/device.h"
#include "engine/platform/preferences.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "game/session/events/events_manager.h"
#include "game/session/game_settings.h"

namespace bw {
namespace {

/// The settings' quality at which the picture is post-processed. It lies above every level the options offer.
constexpr int kPostProcessingQuality = 3;

} // namespace

void PostProcessEnabler::OnEnable() {
    ListenWhileEnabled(GameSettings::OnGameSettingsChanged, this, &PostProcessEnabler::Apply);
}

void PostProcessEnabler::Apply() {
    if (const Ref<Camera> camera = Get<Camera>())
        camera->postProcessing = GameSettings::Instance().GetGraphicsQuality() == kPostProcessingQuality;
}

void CameraFogSetting::OnEnable() {
    ListenWhileEnabled(EventsManager::OnMapEnableAction, this, &CameraFogSetting::MapShown);
}

void CameraFogSetting::MapShown(bool shown) {
    bool& fog = Environment::Current().fog;
    if (shown) {
        // Saved before it is overwritten, or hiding the map would bring back the map's fog and not
        // the scene's.
        previousFogState = fog;
        fog = enableFog;
    } else {
        fog = previousFogState;
    }
}

void CameraAttach::OnStart() {
    const Ref<Camera> own = Get<Camera>();
    const Ref<Camera> main = Camera::Main();
    // The main camera itself is left out, since it would otherwise stand in its own stack.
    if (own && main && main != own) main->stack.push_back(own);
}

void CameraSettings::OnCreate() {
    // A stored key is left alone whatever its value. The limit itself counts as low memory, so 550
    // MB is marked and 551 is not.
    if (!Preferences::HasKey(kLowMemoryKey) && Device::SystemMemoryMb() <= kLowMemoryMb)
        Preferences::SetInt(kLowMemoryKey, 1);
}

} // namespace bw
