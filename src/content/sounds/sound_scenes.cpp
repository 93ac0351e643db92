#include "content/sounds/audio_objects.h"

#include "engine/scene/scenes.h"
#include "game/services/audio/audio_manager.h"
#include "game/session/scene_names.h"

namespace bw::sounds {

void DefineSoundScenes() {
    // The manager outlives the first scene, which may be loaded again.
    Scenes::Define(SceneNames::kBoot, [](Scene& scene) {
        if (!AudioManager::GetInstance()) BuildAudioManager(scene);
    });
    Scenes::Define(SceneNames::kLevel, [](Scene& scene) { BuildAmbience(scene); });
}

} // namespace bw::sounds
