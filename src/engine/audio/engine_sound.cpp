#include "engine/audio/engine_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/time.h"

namespace bw {

EngineSound& EngineSound::AddTo(Object& object, AudioClipPtr idleSound, AudioClipPtr labourSound) {
    const auto addLoop = [&object](AudioClipPtr sound) {
        AudioSource& source = object.Add<AudioSource>();
        source.clip = std::move(sound);
        source.loop = true;
        source.playOnEnable = true;
        source.Play(); // It was enabled as it was added, before it had a sound.
        return Ref<AudioSource>(source);
    };
    const Ref<AudioSource> idleSource = addLoop(std::move(idleSound));
    const Ref<AudioSource> labourSource = addLoop(std::move(labourSound));
    EngineSound& engine = object.Add<EngineSound>();
    engine.idle = idleSource;
    engine.labour = labourSource;
    return engine;
}

void EngineSound::OnEnable() {
    // A machine that is switched on is heard as it runs, not gliding up from silence.
    heardSpeed_ = Clamp01(speed);
    heardLoad_ = Clamp01(load);
    Apply();
}

void EngineSound::OnFrame() {
    // An engine keeps turning while the game is paused, so the sound follows in real time.
    const float follow = 1 - std::exp(-Time::kTick / std::max(followSeconds, Time::kTick));
    heardSpeed_ += (Clamp01(speed) - heardSpeed_) * follow;
    heardLoad_ += (Clamp01(load) - heardLoad_) * follow;
    Apply();
}

void EngineSound::Apply() {
    const float pitch = Lerp(1, topPitch, heardSpeed_);
    if (idle) {
        idle->pitch = pitch;
        idle->volume = volume * Lerp(idleVolume, idleVolume / 2, heardLoad_);
    }
    if (labour) {
        labour->pitch = pitch;
        labour->volume = volume * heardLoad_;
    }
}

} // namespace bw
