#pragma once

#include "engine/audio/synth.h"

#include <memory>

namespace bw {

/// A sound. It is synthesised only when it is first heard, so a game without sound never pays for it.
class AudioClip {
public:
    /// What `make` gives is cut or padded to `seconds`.
    AudioClip(float seconds, std::function<Signal()> make) : seconds_(seconds), make_(std::move(make)) {}

    float length() const { return seconds_; }
    Signal Render() const;

private:
    float seconds_;
    std::function<Signal()> make_;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

inline AudioClipPtr MakeClip(float seconds, std::function<Signal()> make) {
    return std::make_shared<const AudioClip>(seconds, std::move(make));
}

} // namespace bw
