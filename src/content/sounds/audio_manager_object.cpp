#include "content/sounds/audio_objects.h"
#include "content/sounds/mixers.h"
#include "content/sounds/sounds.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/machine_sounds.h"
#include "engine/scene/scene.h"
#include "game/services/audio/audio_manager.h"

namespace bw::sounds {
namespace {

/// dB below full scale at full volume, so that a machine at work beside a pour, with the tune, stays clean.
constexpr float kHeadroomDecibels = -6;

} // namespace

AudioManager& BuildAudioManager(Scene& scene) {
    Object& root = scene.Root("AudioManager");
    AudioSource& click = root.Add<AudioSource>();
    click.clip = MachineSounds::Click();
    click.output = InterfaceOutput();
    click.spatial = false;

    AudioSource& music = root.Child("Music").Add<AudioSource>();
    music.clip = Tune();
    music.output = MusicOutput();
    music.spatial = false;
    music.loop = true;
    music.playOnEnable = true;

    AudioManager& manager = root.Add<AudioManager>();
    manager.masterMixer = MasterMixer();
    manager.maxVolumeLevel = kHeadroomDecibels;
    manager.insideVehicleSnapshots = {&InsideVehicleSnapshot()};
    manager.outsideVehicleSnapshots = {&OutsideVehicleSnapshot()};
    return manager;
}

} // namespace bw::sounds
