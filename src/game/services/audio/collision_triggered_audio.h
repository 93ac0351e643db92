#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace bw {

class AudioSource;

/// Sounds as something touches or enters it, by what that is: its layer, and perhaps its tag. A looped sound lasts as
/// long as the other stays.
class CollisionTriggeredAudio : public Component {
public:
    struct LayerAudioTrigger {
        LayerMask layers;
        AudioClipPtr enterClip, exitClip;
        bool isLooped = false;
        std::string tag; ///< Empty for any.
    };

    std::vector<LayerAudioTrigger> layerAudioTriggers; ///< In order of priority.
    AudioClipPtr defaultCollisionSound;                ///< For what no entry names.

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override { ContactStarted(other); }
    void OnTriggerExit(Collider& other) override { ContactEnded(other); }
    void OnContactEnter(const Contact& contact) override;
    void OnContactExit(const Contact& contact) override;

    void ContactStarted(const Collider& other);
    void ContactEnded(const Collider& other);
    static bool Matches(const LayerAudioTrigger& trigger, const Collider& other);

    Ref<AudioSource> mAudioSource;
};

} // namespace bw
