#pragma once

#include "engine/scene/component.h"

namespace bw {

class AudioListener;
class AudioMixer;
class AudioMixerSnapshot;
class AudioSource;

/// How loud one ambience should be, in 0..1.
struct AudioVolumeInfo {
    Ref<AudioMixer> Mixer;
    float Weight = 0;
};

/// Turns the player's volumes into the master mixer's levels, muffles the world inside a cab, and plays the click.
/// One lives for the whole process; a later one destroys its own object.
class AudioManager : public Component {
public:
    static constexpr float kSilence = -80;         ///< dB.
    static constexpr float kAudibleWeight = 1e-3f; ///< An ambience with no more weight than this is silent.
    static constexpr float kQuietestLevel = -30;   ///< dB: the default of `minVolumeLevel`.

    static Ref<AudioManager> GetInstance() { return mInstance; }

    Ref<AudioMixer> masterMixer;           ///< Exposes "Music", "Game" and "GUI".
    float minVolumeLevel = kQuietestLevel; ///< dB, of the smallest volume above 0.
    float maxVolumeLevel = 0;              ///< dB, of volume 1.
    RefList<AudioMixerSnapshot> insideVehicleSnapshots;
    RefList<AudioMixerSnapshot> outsideVehicleSnapshots;
    float snapshotTransTime = 1; ///< Seconds.

    // Without a manager these three do nothing.

    static void PlayButtonSound();
    /// The camera has gone to the driver's seat.
    static void EnterVehicle();
    static void ExitVehicle();

    /// Applies the player's music and sound volumes.
    void SetSoundLevels();
    /// Sets each ambience mixer's "master" by its weight.
    void UpdateVolume(const std::vector<AudioVolumeInfo>& volumeInfos) const;
    void SetCurrentListener(AudioListener& listener);

private:
    void OnCreate() override;
    void OnStart() override;
    void TransitionTo(const RefList<AudioMixerSnapshot>& snapshots) const;
    /// The level of a share of full volume, clamped to 0..1.
    float LevelOf(float share) const;

    static inline Ref<AudioManager> mInstance;
    Ref<AudioSource> mGUISource;
    Ref<AudioListener> mCurrentListener;
};

/// Makes the button on its object click.
class ButtonSound : public Component {
    void OnEnable() override;
};

} // namespace bw
