#include "game/session/level/level_start.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/find.h"
#include "engine/scene/scenes.h"
#include "game/construction/season_events.h"
#include "game/session/game_controller.h"
#include "game/session/game_settings.h"
#include "game/session/scene_names.h"

namespace bw {
namespace {

/// The only quality at which the level is drawn with post-processing, which the settings never choose.
constexpr int kPostProcessingQuality = 3;

/// Waits at the end of each frame until the scene is in. A level that lacks it goes on without it.
Routine LoadAlongside(std::string name) {
    if (!Scenes::IsDefined(name)) {
        Log::Warning("The level has no scene \"{}\"", name);
        co_return;
    }
    const std::shared_ptr<SceneLoad> load = Scenes::LoadInBackground(name, LoadMode::Additive);
    while (!load->isDone) co_await EndOfFrame{};
}

} // namespace

void LoadGUIOnStart::OnCreate() {
    if (const Ref<GameController> session = GameController::Instance()) session->isGUILoaded = false;
}

void LoadGUIOnStart::OnStart() { StartRoutine(StartLevel()); }

Routine LoadGUIOnStart::StartLevel() {
    Scenes::SetActive(SceneNames::kLevel);
    // The season decides the look and the bonus once, before anything asks for them.
    SeasonEvents::GetInstance();
    auto extraObjects = LoadAlongside(std::string(SceneNames::kExtraObjects));
    co_await extraObjects;

    if (const Ref<GameController> session = GameController::Instance(); session && session->currentProfile)
        session->Init();

    const int quality = GameSettings::Instance().GetGraphicsQuality();
    if (quality > GameSettings::kLowQuality) {
        auto props = LoadAlongside(std::string(SceneNames::kProps));
        co_await props;
    }
    if (const Ref<Camera> camera = Camera::Main()) camera->postProcessing = quality == kPostProcessingQuality;
    KeepOneAudioListener();
    if (const Ref<GameController> session = GameController::Instance()) session->isGUILoaded = true;
}

void LoadGUIOnStart::KeepOneAudioListener() {
    const RefList<AudioListener> listeners = FindAll<AudioListener>();
    for (std::size_t i = 1; i < listeners.size(); ++i) listeners[i]->SetEnabled(false);
}

RefList<Object> LoadGUIOnStart::PrintObjectsWithLayer() {
    layerObjects.clear();
    for (const Ref<Object> found : AllObjects(Inactive::Include))
        if (findLayers_Mask.Has(found->layer())) layerObjects.push_back(found);
    return layerObjects;
}

RefList<Object> LoadGUIOnStart::ChangeLayerA_to_B() {
    const std::optional<Layer> target = Layer::Named(changeToLayers);
    RefList<Object> found = PrintObjectsWithLayer();
    if (target)
        for (const Ref<Object> object : found) object->SetLayer(*target);
    return found;
}

int LoadGUIOnStart::GetLayerValue(int layer) { return int(1u << (unsigned(layer) % 32)); }

} // namespace bw
