#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace bw {

class AudioMixerGroup;

/// Plays sounds from its object's place.
///
/// What is playing is worked out from the ticks, never asked of a device, so the game behaves the same with no sound.
/// Sound goes on while time is stopped, and ends when the source is disabled.
class AudioSource : public Component {
public:
    /// One sound under way.
    struct Voice {
        std::uint64_t id;
        AudioClipPtr clip;
        float gain;
        bool isOneShot;
        float position = 0; ///< Seconds into the clip.
    };

    AudioClipPtr clip;
    Ref<AudioMixerGroup> output;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool playOnEnable = false;
    bool spatial = true;     ///< Clear it for music, ambience and the interface.
    float minDistance = 8;   ///< Metres within which a spatial sound is at its loudest.
    float maxDistance = 120; ///< Metres at which it has faded out.

    /// Plays `clip`. If that is playing already, it is not restarted.
    void Play();
    /// Plays a clip once, over whatever else is playing.
    void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);
    /// One-shots too.
    void Stop();
    /// One-shots count.
    bool isPlaying() const { return !voices_.empty(); }

    const std::vector<Voice>& voices() const { return voices_; }
    /// Those that have a voice, and perhaps some that had one until lately.
    static const RefList<AudioSource>& Sounding();
    /// Moves every voice on by a tick.
    static void AdvanceAll();

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }
    bool WakesFirst() const override { return true; }

    void StartVoice(AudioClipPtr sound, float gain, bool isOneShot);
    void Advance();

    std::vector<Voice> voices_;
};

/// The ears. Of several that are enabled, the one enabled last hears.
class AudioListener : public Component {
public:
    static Ref<AudioListener> Current();

private:
    void OnEnable() override;
    void OnDisable() override;
    bool WakesFirst() const override { return true; }
};

} // namespace bw
