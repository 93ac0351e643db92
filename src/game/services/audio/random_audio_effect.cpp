#include "game/services/audio/random_audio_effect.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "game/services/audio/audio_manager.h"

#include <functional>

namespace bw {

void RandomAudioEffect::OnStart() {
    mRandomEffectSource = Get<AudioSource>();
    // By its place in the scene, so that two callers do not call in step, yet each calls the same way every game.
    random_ = Random(std::hash<std::string>{}(object().Path()));
}

void RandomAudioEffect::OnFrame() {
    mReevalTimer += Time::Delta();
    if (mReevalTimer <= randomEffectReevaluationTime) return;
    mReevalTimer = 0;
    if (mRandomEffectSource && AmbienceIsHeard()) CheckEffects();
}

bool RandomAudioEffect::AmbienceIsHeard() const {
    if (!ambientMixer) return true;
    const Ref<AudioManager> manager = AudioManager::GetInstance();
    const float quietest = manager ? manager->minVolumeLevel : AudioManager::kQuietestLevel;
    return ambientMixer->GetFloat("master") > quietest;
}

void RandomAudioEffect::CheckEffects() {
    for (RandomEffect& effect : randomEffects) {
        // Each check counts a whole reevaluation, so the checks fall on whole multiples of it.
        effect.timer += randomEffectReevaluationTime;
        if (effect.timer <= effect.checkTime) continue;
        if (random_.Value() < effect.probability) mRandomEffectSource->PlayOneShot(effect.clip);
        effect.timer = 0;
    }
}

} // namespace bw
