#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bw {

/// Makes the scene's sources heard. Like the renderer it only looks at the scene, and the game runs without it.
class AudioOutput {
public:
    static constexpr int kRecordingRate = 48'000; ///< Frames a second; a frame is a left and a right sample.

    /// Null, with a line in the log, when the machine has no sound.
    static std::unique_ptr<AudioOutput> OpenSpeakers();
    /// An output that needs no sound card and is read with `RecordTick`. Throws when it cannot be made.
    static std::unique_ptr<AudioOutput> OpenRecorder();
    ~AudioOutput();

    /// Brings what is heard in line with the scene. Call it after a tick.
    void Update();
    /// Of a recorder: appends a tick's worth of frames.
    void RecordTick(std::vector<std::int16_t>& samples);

private:
    class Device;
    explicit AudioOutput(std::unique_ptr<Device> device);

    std::unique_ptr<Device> device_;
};

/// The bytes of a WAV file of what `RecordTick` gave.
std::string EncodeWav(const std::vector<std::int16_t>& samples);

} // namespace bw
