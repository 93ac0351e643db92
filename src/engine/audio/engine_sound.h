#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace bw {

class AudioSource;

/// Makes an engine sound as hard as it works. The machine sets `speed` and `load` each tick; the sound follows them
/// smoothly, its pitch with the speed and its roughness with the load.
///
/// It plays through two sources, one with the idle sound and one with the labouring one, and blends them.
class EngineSound : public Component {
public:
    Ref<AudioSource> idle;
    Ref<AudioSource> labour;
    float speed = 0;            ///< 0 is ticking over, 1 the governed top speed.
    float load = 0;             ///< 0 is running free, 1 pulling as hard as it can.
    float topPitch = 2.2f;      ///< Of the idle sound's pitch, at full speed.
    float volume = 1;           ///< At full load.
    float idleVolume = 0.45f;   ///< At no load, of `volume`.
    float followSeconds = 0.3f; ///< For the sound to come most of the way to a new speed or load.

    /// Adds the two sources to `object` with the sounds, and the engine sound that blends them.
    static EngineSound& AddTo(Object& object, AudioClipPtr idleSound, AudioClipPtr labourSound);

    float heardSpeed() const { return heardSpeed_; }
    float heardLoad() const { return heardLoad_; }

private:
    void OnEnable() override;
    void OnFrame() override;
    void Apply();

    float heardSpeed_ = 0;
    float heardLoad_ = 0;
};

} // namespace bw
