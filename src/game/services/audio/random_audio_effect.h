#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/core/random.h"
#include "engine/scene/component.h"

namespace bw {

class AudioMixer;
class AudioSource;

/// Now and then a bird or a dog, while the ambience that they belong to is heard.
class RandomAudioEffect : public Component {
public:
    /// One call, which may come at each of its checks.
    struct RandomEffect {
        float probability = 0; ///< Of playing, at each check.
        float checkTime = 0;   ///< Seconds between checks.
        float timer = 0;       ///< Seconds since the last check.
        AudioClipPtr clip;

        RandomEffect(float probability, float checkTime, AudioClipPtr clip)
            : probability(probability), checkTime(checkTime), clip(std::move(clip)) {}
    };

    Ref<AudioMixer> ambientMixer; ///< Its "master" says whether the ambience is heard. None: always.
    std::vector<RandomEffect> randomEffects;
    float randomEffectReevaluationTime = 2; ///< Seconds between looks at the effects.

private:
    void OnStart() override;
    void OnFrame() override;
    bool AmbienceIsHeard() const;
    void CheckEffects();

    Ref<AudioSource> mRandomEffectSource;
    float mReevalTimer = 0;
    Random random_; ///< Its own, so that birdsong never changes the game.
};

} // namespace bw
