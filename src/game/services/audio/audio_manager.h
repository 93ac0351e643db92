#pragma once

#include "engine/scene/component.h"

namespace bw {

class AudioListener;
class AudioMixer;
class AudioSource;

/// How loud one ambience should be, in 0..1.
struct AudioVolumeInfo {
    Ref<AudioMixer> Mixer;
    float Weight = 0;
};

/// Turns the player's volumes into the master mixer's levels, muffles the world inside a cab, and plays the click.
class AudioManager : public Component {
public:
    static constexpr float kSilence = -80; ///< dB.

    static Ref<AudioManager> Instance() { return mInstance; }

    Ref<AudioMixer> masterMixer; ///< Exposes "Music", "Game" and "GUI".
    float minVolumeLevel = -30;  ///< dB, of the smallest volume above 0.
    float maxVolumeLevel = 0;    ///< dB.
    std::vector<std::string> insideVehicleSnapshots;
    std::vector<std::string> outsideVehicleSnapshots;
    float snapshotTransTime = 1; ///< Seconds.

    // Without a manager these three do nothing.

    static void PlayButtonSound();
    static void EnterVehicle();
    static void ExitVehicle();

    void SetSoundLevels();
    void UpdateVolume(const std::vector<AudioVolumeInfo>& volumeInfos) const;
    void SetCurrentListener(AudioListener& listener);

private:
    void OnCreate() override;
    void OnStart() override;
    void TransitionTo(const std::vector<std::string>& snapshots);

    static inline Ref<AudioManager> mInstance;
    Ref<AudioSource> mGUISource;
    Ref<AudioListener> mCurrentListener;
};

/// Makes its widget click.
class ButtonSound : public Component {
    void OnEnable() override;
};

} // namespace bw
