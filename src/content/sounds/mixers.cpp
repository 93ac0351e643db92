/*
 * Builds the master mixer with its groups and two snapshots on first use, and hands out the same
 * one afterwards. The output functions find their groups by name, so a group renamed in TheMaster
 * must be renamed in them and in the snapshots too. Each ambience has a small mixer of its own,
 * whose one group feeds the master's "Ambience".
 */
#include "content/sounds/mixers.h"

#include "engine/audio/audio_mixer.h"
#include "engine/core/per_app.h"

#include <string>

namespace bw::sounds {
namespace {

constexpr std::string_view kFolder = "Audio/";

// In the cab.
constexpr float kCabWorldDecibels = -9, kCabWorldTreble = 0.15f;
constexpr float kCabEngineDecibels = -3, kCabEngineTreble = 0.45f;

/// The master mixer of this run of the game, with its two snapshots.
struct Master {
    // Also tells whether the rest has been made: TheMaster builds only while this is empty.
    Ref<AudioMixer> mixer;
    Ref<AudioMixerSnapshot> inside, outside;
};
AppStatic<Master> made;

Master& TheMaster() {
    Master& master = *made;
    if (master.mixer) return master;
    AudioMixer& mixer = Resources::Add<AudioMixer>(std::string(kFolder) + "Master");
    AudioMixerGroup& root = mixer.AddGroup("Master");
    mixer.AddGroup("Music", root);
    AudioMixerGroup& game = mixer.AddGroup("Game", root);
    mixer.AddGroup("GUI", root);
    AudioMixerGroup& outside = mixer.AddGroup("Outside", game);
    mixer.AddGroup("Ambience", outside); // Its own level, so that the work can be heard over it, or alone.
    mixer.AddGroup("Engines", game);
    master.mixer = mixer;
    // "Engines" lies beside "Outside", not under it, so the world drops by 9 dB and the engines by
    // only 3.
    master.inside = mixer.AddSnapshot()
                        .Set("Outside", kCabWorldDecibels, kCabWorldTreble)
                        .Set("Engines", kCabEngineDecibels, kCabEngineTreble);
    // Nothing is set: this snapshot changes no group.
    master.outside = mixer.AddSnapshot();
    return master;
}

} // namespace

AudioMixer& MasterMixer() { return *TheMaster().mixer; }

AudioMixer& AmbienceMixer(std::string_view name) {
    const std::string path = std::string(kFolder) + "Ambience/" + std::string(name);
    // The resources serve as the cache: "Town" is stored as "Audio/Ambience/Town", and the next
    // request finds it there.
    if (const Ref<AudioMixer> made = Resources::Load<AudioMixer>(path)) return *made;
    AudioMixer& mixer = Resources::Add<AudioMixer>(path);
    mixer.AddGroup("master", *MasterMixer().FindGroup("Ambience"));
    return mixer;
}

AudioMixerGroup& WorldOutput() { return *MasterMixer().FindGroup("Outside"); }
AudioMixerGroup& EngineOutput() { return *MasterMixer().FindGroup("Engines"); }
AudioMixerGroup& MusicOutput() { return *MasterMixer().FindGroup("Music"); }
AudioMixerGroup& InterfaceOutput() { return *MasterMixer().FindGroup("GUI"); }

AudioMixerSnapshot& InsideVehicleSnapshot() { return *TheMaster().inside; }
AudioMixerSnapshot& OutsideVehicleSnapshot() { return *TheMaster().outside; }

} // namespace bw::sounds
