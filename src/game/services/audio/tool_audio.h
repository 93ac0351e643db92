#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/vector.h"
#include "engine/scene/component.h"

namespace bw {

class AudioSource;

/// The sound of a moving part: a turning drum, a sliding arm, a slewing cab. A loop comes in once the part has kept
/// moving for a moment, grows louder and higher as it goes faster, and ends when it stops; a start and a stop sound
/// mark the two. Turning and sliding are separate channels, each with its own loop.
class ToolAudio : public Component {
public:
    Ref<Transform> processedTransform; ///< The moving part; its own object's when none is set.

    Ref<AudioSource> rotationSource; ///< The turning's loop; without it the turning is not heard.
    AudioClipPtr rotationStartSound, rotationStopSound;
    float rotationMinPitch = 0.75f, rotationMaxPitch = 1.1f;
    float rotationMinVolume = 0.7f, rotationMaxVolume = 1;
    float minAngularSpeed = 2, maxAngularSpeed = 30; ///< Degrees a second.

    Ref<AudioSource> translationSource; ///< The sliding's loop; without it the sliding is not heard.
    AudioClipPtr translationStartSound, translationStopSound;
    float translationMinPitch = 0.75f, translationMaxPitch = 1.1f;
    float translationMinVolume = 0.7f, translationMaxVolume = 1;
    float minSpeed = 0.1f, maxSpeed = 1.5f; ///< Metres a second.

    float soundEvaluationTime = 0.1f; ///< Seconds between looks at the part.
    Ref<AudioSource> effectSource;    ///< Plays the start and stop sounds.

    float angularSpeed() const { return mAngularSpeed; }
    float speed() const { return mSpeed; }

private:
    /// What one channel remembers between evaluations.
    struct ChannelState {
        float effectTimer = 0; ///< Seconds since its last start or stop sound.
        float mainTimer = 0;   ///< Seconds above the minimum speed while its loop is off.
        bool isEnabled = false;
    };
    /// What one channel is set up with.
    struct Channel {
        AudioSource& source;
        const AudioClipPtr &startSound, &stopSound;
        float minSpeed, maxSpeed, minPitch, maxPitch, minVolume, maxVolume;
    };

    void OnStart() override;
    void OnFrame() override;
    Transform& Watched() const;
    void Evaluate();
    void Sound(const Channel& channel, ChannelState& state, float speed);
    void Start(const Channel& channel, ChannelState& state);
    void Stop(const Channel& channel, ChannelState& state);
    void PlayEffect(const AudioClipPtr& clip, ChannelState& state);

    Vec3 mPrevEulerAngles, mPrevPosition;
    float mAngularSpeed = 0, mSpeed = 0;
    ChannelState rotation_, translation_;
    float mTimer = 0;
};

} // namespace bw
