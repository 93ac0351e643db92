#pragma once

namespace bw {
class AudioManager;
class AudioZoneManager;
class Scene;
} // namespace bw

namespace bw::sounds {

/// Adds the audio manager to the first scene and the ambience to the level.
void DefineSoundScenes();

/// Adds the root "AudioManager", which outlives every scene: the master mixer's volumes and snapshots, the
/// interface's click and the tune.
AudioManager& BuildAudioManager(Scene& scene);

/// Adds the root "AudioZones" to the level: the town's, the wood's and the river's ambiences where they lie, the
/// open country's everywhere else, and the birds and dogs that call now and then.
AudioZoneManager& BuildAmbience(Scene& scene);

} // namespace bw::sounds
