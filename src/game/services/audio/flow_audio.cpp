#include "game/services/audio/flow_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

namespace bw {

void FlowAudio::OnEnable() {
    // What a container held before it was switched on was not poured in the meantime.
    last_ = held ? held() : 0;
    sincePoured_ = std::numeric_limits<float>::infinity();
    heard_ = 0;
    if (source) source->Stop();
}

void FlowAudio::OnFrame() {
    if (!held || !source) return;
    const float now = held();
    const float change = flow == Flow::Out ? last_ - now : now - last_;
    sincePoured_ = change > leastFlow * Time::kTick ? 0 : sincePoured_ + Time::kTick;
    last_ = now;

    const float step = Time::kTick / std::max(fadeSeconds, Time::kTick);
    heard_ = Clamp01(heard_ + (pouring() ? step : -step));
    source->volume = volume * heard_;
    if (heard_ > 0 && !source->isPlaying()) source->Play();
    else if (heard_ == 0 && source->isPlaying()) source->Stop();
}

} // namespace bw
