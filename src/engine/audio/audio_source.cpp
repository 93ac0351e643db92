/*
 * Keeps a source's playing sounds as voices timed in ticks. Play and PlayOneShot both go through
 * StartVoice, which also enters the source in a per-application list. AdvanceAll first drops
 * sources that are gone or silent from that list, then moves the voices of the rest on and removes
 * those that have finished.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/per_app.h"

namespace bw {
namespace {

AppStatic<RefList<AudioSource>> sounding;
AppStatic<RefList<AudioListener>> listeners;
AppStatic<std::uint64_t> lastVoiceId;

} // namespace

void AudioSource::Play() {
    // Clearing out a voice of an earlier `clip` first leaves at most one voice that is not a
    // one-shot.
    std::erase_if(voices_, [this](const Voice& voice) { return !voice.isOneShot && voice.clip != clip; });
    if (std::ranges::all_of(voices_, &Voice::isOneShot)) StartVoice(clip, 1, false);
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
    StartVoice(std::move(oneShot), volumeScale, true);
}

void AudioSource::Stop() { voices_.clear(); }

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::StartVoice(AudioClipPtr sound, float gain, bool isOneShot) {
    if (!sound || !activeAndEnabled()) return;
    voices_.push_back({++*lastVoiceId, std::move(sound), gain, isOneShot});
    AddUnique(*sounding, this);
}

void AudioSource::Advance() {
    for (Voice& voice : voices_) {
        voice.position += Time::kTick * std::max(pitch, 0.0f);
        // Wrapping keeps the position below the clip's length, so the erase below spares a looping
        // voice.
        if (loop && !voice.isOneShot) voice.position = std::fmod(voice.position, voice.clip->length());
    }
    std::erase_if(voices_, [](const Voice& voice) { return voice.position >= voice.clip->length(); });
}

const RefList<AudioSource>& AudioSource::Sounding() { return *sounding; }

void AudioSource::AdvanceAll() {
    std::erase_if(*sounding, [](Ref<AudioSource> source) { return !source || !source->isPlaying(); });
    for (const Ref<AudioSource> source : *sounding) source->Advance();
}

Ref<AudioListener> AudioListener::Current() { return listeners->empty() ? nullptr : listeners->back(); }
void AudioListener::OnEnable() { listeners->emplace_back(this); }
void AudioListener::OnDisable() { RemoveFirst(*listeners, this); }

} // namespace bw
