/*
 * Works out how loud and how muffled a mixer group sounds. A group's own level, its snapshot
 * effect and everything along its output chain multiply, so that chain must come to an end.
 */
#include "engine/audio/audio_mixer.h"

#include "engine/core/time.h"

namespace bw {
namespace {

// -20 decibels give 0.1, while -80 and below give exactly 0.
float GainOf(float decibels) { return decibels <= kSilentDecibels ? 0 : std::pow(10.0f, decibels / 20); }

} // namespace

AudioEffect AudioMixerGroup::SnapshotEffect() const {
    // This also covers a transition of 0 seconds, which has no stretch to interpolate over.
    if (Time::Real() >= transitionEnd_) return to_;
    const float progress = InverseLerp(transitionStart_, transitionEnd_, Time::Real());
    return {Lerp(from_.gain, to_.gain, progress), Lerp(from_.treble, to_.treble, progress)};
}

AudioEffect AudioMixerGroup::TotalEffect() const {
    const AudioEffect own = SnapshotEffect(), after = output ? output->TotalEffect() : AudioEffect{};
    return {GainOf(decibels) * own.gain * after.gain, own.treble * after.treble};
}

AudioMixerSnapshot::AudioMixerSnapshot(AudioMixer& mixer) : mixer_(mixer) {}

AudioMixerSnapshot& AudioMixerSnapshot::Set(std::string group, float decibels, float treble) {
    effects_[group] = {GainOf(decibels), treble};
    return *this;
}

void AudioMixerSnapshot::TransitionTo(float seconds) const {
    for (AudioMixerGroup& group : mixer_->groups_) {
        // Taken before the target and times change, so a glide that is interrupted continues from
        // its present level without a jump.
        group.from_ = group.SnapshotEffect();
        group.to_ = effects_.Get(group.name);
        group.transitionStart_ = Time::Real();
        group.transitionEnd_ = Time::Real() + seconds;
    }
}

AudioMixerGroup& AudioMixer::AddGroup(std::string groupName, Ref<AudioMixerGroup> output) {
    AudioMixerGroup& group = groups_.emplace_back();
    group.name = std::move(groupName);
    group.mixer = this;
    group.output = output;
    return group;
}

Ref<AudioMixerGroup> AudioMixer::FindGroup(std::string_view groupName) {
    const auto found = std::ranges::find(groups_, groupName, &AudioMixerGroup::name);
    return found == groups_.end() ? nullptr : &*found;
}

} // namespace bw
