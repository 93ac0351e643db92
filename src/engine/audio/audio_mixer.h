#pragma once

#include "engine/scene/resources.h"

#include <deque>

namespace bw {

class AudioMixer;

inline constexpr float kSilentDecibels = -80;

/// What a mixer group does to the sound that passes through it.
struct AudioEffect {
    float gain = 1;
    float treble = 1; ///< The gain of high frequencies on top of that. Less is more muffled.
};

/// A level that sources and other groups play through.
class AudioMixerGroup : public Tracked {
public:
    std::string name; ///< Also the name of its level among the mixer's parameters.
    Ref<AudioMixer> mixer;
    Ref<AudioMixerGroup> output; ///< May belong to another mixer.
    float decibels = 0;

    /// Of this group and all that it plays through, at this moment.
    AudioEffect TotalEffect() const;

private:
    friend class AudioMixerSnapshot;

    AudioEffect SnapshotEffect() const;

    AudioEffect from_, to_;
    float transitionStart_ = 0, transitionEnd_ = 0;
};

/// A state of a mixer that it can glide to. It acts on top of the groups' own levels.
class AudioMixerSnapshot : public Tracked {
public:
    explicit AudioMixerSnapshot(AudioMixer& mixer);

    /// Groups that are not set are left as they sound with no snapshot.
    AudioMixerSnapshot& Set(std::string group, float decibels, float treble = 1);
    /// Takes real seconds.
    void TransitionTo(float seconds) const;

private:
    Ref<AudioMixer> mixer_;
    OrderedMap<std::string, AudioEffect> effects_;
};

/// Groups whose levels are its parameters, and snapshots of them.
class AudioMixer : public Asset {
public:
    AudioMixerGroup& AddGroup(std::string groupName, Ref<AudioMixerGroup> output = {});
    AudioMixerSnapshot& AddSnapshot() { return snapshots_.emplace_back(*this); }
    Ref<AudioMixerGroup> FindGroup(std::string_view groupName);

    /// In decibels; -80 is silence. Both throw for a name that is no group.
    void SetFloat(std::string_view parameter, float decibels) { FindGroup(parameter)->decibels = decibels; }
    float GetFloat(std::string_view parameter) { return FindGroup(parameter)->decibels; }

private:
    friend class AudioMixerSnapshot;

    std::deque<AudioMixerGroup> groups_;
    std::deque<AudioMixerSnapshot> snapshots_;
};

} // namespace bw
