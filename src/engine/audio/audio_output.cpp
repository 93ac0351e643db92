/*
 * Plays the game's voices through OpenAL, on speakers or into a recording, and encodes samples as
 * WAV. Update mirrors the sounding sources: an audible voice holds one channel, which is found
 * again by the voice's id in the next update. RecordTick pulls one tick of mixed sound and needs
 * an output from OpenRecorder, since only a loopback device can be rendered by hand.
 */
#include "engine/audio/audio_output.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include <map>

namespace bw {
namespace {

constexpr int kChannels = 2;
constexpr float kInaudibleGain = 1e-4f;

/// Falls with the distance as sound does, and is then faded so that it reaches nothing at the source's range.
float DistanceGain(const AudioSource& source, float distance) {
    // With a range from 1 to 10, distance 5 gives 0.2 and no fade yet, 7.5 gives 0.133 times 0.5,
    // and 10 gives 0.
    return source.minDistance / std::max(distance, source.minDistance) *
           InverseLerp(source.maxDistance, source.maxDistance / 2, distance);
}

} // namespace

class AudioOutput::Device {
public:
    /// Null when the device is, or cannot be used.
    static std::unique_ptr<Device> Open(ALCdevice* device, const ALCint* attributes) {
        if (!device) return nullptr;
        if (ALCcontext* context = alcCreateContext(device, attributes))
            return std::make_unique<Device>(device, context);
        // Open owns the device it is given, so it must close it when no context can be made.
        alcCloseDevice(device);
        return nullptr;
    }

    Device(ALCdevice* device, ALCcontext* context) : device_(device), context_(context) {
        alcMakeContextCurrent(context_);
        // DistanceGain already does the falloff, so OpenAL must not add its own.
        alDistanceModel(AL_NONE);
        alGenFilters(1, &muffler_);
        alFilteri(muffler_, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ~Device() {
        // Sources go first, since OpenAL refuses to delete a buffer that a source still uses, and
        // all of these deletions need the context to be current.
        for (const auto& [id, channel] : channels_) alDeleteSources(1, &channel);
        for (const auto& [clip, buffer] : buffers_) alDeleteBuffers(1, &buffer);
        alDeleteFilters(1, &muffler_);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context_);
        alcCloseDevice(device_);
    }

    void Update() {
        // Mirror moves the channels still in use back into the new map. What is left in previous
        // belongs to voices that ended or became inaudible, and is deleted at the end.
        Channels previous = std::exchange(channels_, {});
        // Without a listener, the ears stay at their last pose.
        if (const Ref<AudioListener> listener = AudioListener::Current()) ears_ = listener->transform().pose();
        for (const Ref<AudioSource> source : AudioSource::Sounding())
            if (source) Mirror(*source, previous);
        for (const auto& [id, channel] : previous) alDeleteSources(1, &channel);
    }

    void Render(float* frames, int count) { alcRenderSamplesSOFT(device_, frames, count); }

private:
    using Channels = std::map<std::uint64_t, ALuint>; ///< By the id of the voice that each plays.

    /// Takes the channels that the source still needs out of `previous`. An inaudible voice has none.
    void Mirror(const AudioSource& source, Channels& previous) {
        // The position is relative to the ears, so OpenAL's own listener never has to move. A
        // source that is not spatial sits right at them.
        const Vec3 offset =
            source.spatial ? Inverse(ears_.rotation) * (source.transform().position() - ears_.position) : kZero;
        const AudioEffect effect = source.output ? source.output->TotalEffect() : AudioEffect{};
        const float gain = source.volume * effect.gain * DistanceGain(source, Length(offset));
        // Written as a negation so that NaN counts as inaudible too, as from a minimum distance of
        // 0 at distance 0. The source's channels then stay in previous and are dropped.
        if (!(gain > kInaudibleGain)) return;
        alFilterf(muffler_, AL_LOWPASS_GAINHF, Clamp01(effect.treble));

        for (const AudioSource::Voice& voice : source.voices()) {
            const auto kept = previous.extract(voice.id);
            const ALuint channel = kept ? kept.mapped() : NewChannel(voice);
            // The voice stays out of the map, so the next update tries again to get it a channel.
            if (channel == 0) continue;
            channels_[voice.id] = channel;
            alSourcef(channel, AL_GAIN, gain * voice.gain);
            alSourcef(channel, AL_PITCH, std::max(source.pitch, 0.01f));
            alSourcei(channel, AL_LOOPING, source.loop && !voice.isOneShot);
            // OpenAL copies the filter's settings when it is attached, so one filter serves all
            // sources but must be attached again after each change.
            alSourcei(channel, AL_DIRECT_FILTER, ALint(muffler_));
            alSource3f(channel, AL_POSITION, offset.x, offset.y, -offset.z); // OpenAL is right-handed.
            // Only a new channel is started, and only after its settings are in place, so a sound
            // that has finished is not played again.
            if (!kept) alSourcePlay(channel);
        }
    }

    /// 0 when the device has none left.
    ALuint NewChannel(const AudioSource::Voice& voice) {
        // A slow picture holds several ticks. A sound that began within it should still be heard from its start.
        constexpr float kCatchUpSeconds = 0.15f;
        ALuint channel = 0;
        alGenSources(1, &channel);
        if (channel == 0) return 0;
        alSourcei(channel, AL_BUFFER, ALint(BufferOf(voice.clip)));
        // At position 0.1 the sound still starts from its beginning; at 0.4, as when a voice
        // becomes audible again, it joins at 0.4.
        if (voice.position > kCatchUpSeconds) alSourcef(channel, AL_SEC_OFFSET, voice.position);
        return channel;
    }

    ALuint BufferOf(const AudioClipPtr& clip) {
        // A clip not seen before gets an entry of 0 here and is rendered once. The key shares
        // ownership of the clip, so its address cannot be reused by another while the buffer
        // exists.
        ALuint& buffer = buffers_[clip];
        if (buffer != 0) return buffer;
        const std::vector<float> samples = clip->Render().samples;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(), ALsizei(samples.size() * sizeof(float)),
                     Signal::kRate);
        return buffer;
    }

    ALCdevice* device_;
    ALCcontext* context_;
    ALuint muffler_ = 0;
    Pose ears_;
    Channels channels_;
    std::map<AudioClipPtr, ALuint> buffers_;
};

AudioOutput::AudioOutput(std::unique_ptr<Device> device) : device_(std::move(device)) {}
AudioOutput::~AudioOutput() = default;

std::unique_ptr<AudioOutput> AudioOutput::OpenSpeakers() {
    constexpr ALCint kAttributes[] = {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0};
    if (auto device = Device::Open(alcOpenDevice(nullptr), kAttributes))
        return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(device)));
    Log::Info("There is no sound device; the game runs silently.");
    return nullptr;
}

std::unique_ptr<AudioOutput> AudioOutput::OpenRecorder() {
    // No limiter and no dither, so that a recording shows clipping as clipping and silence as silence.
    constexpr ALCint kAttributes[] = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kRecordingRate,
                                      ALC_OUTPUT_LIMITER_SOFT,  ALC_FALSE,       0};
    auto device = Device::Open(alcLoopbackOpenDeviceSOFT(nullptr), kAttributes);
    if (!device) throw std::runtime_error("cannot open a loopback sound device");
    return std::unique_ptr<AudioOutput>(new AudioOutput(std::move(device)));
}

void AudioOutput::Update() { device_->Update(); }

void AudioOutput::RecordTick(std::vector<std::int16_t>& samples) {
    // Whole frames only: the recording keeps pace with the ticks when the rate is a multiple of
    // the ticks per second.
    constexpr int kFrames = kRecordingRate / Time::kTicksPerSecond;
    std::array<float, kFrames * kChannels> mixed{};
    device_->Render(mixed.data(), kFrames);
    // Clamping comes first, so that 1.2 becomes 32767 and does not overflow 16 bits. New samples
    // are added behind those already there.
    for (const float sample : mixed) samples.push_back(std::int16_t(RoundToInt(Clamp(sample, -1, 1) * 32767)));
}

std::string EncodeWav(const std::vector<std::int16_t>& samples) {
    constexpr int kFrameBytes = kChannels * sizeof(std::int16_t);
    std::string bytes;
    const auto put = [&bytes](std::uint32_t value, int size) {
        // Lowest byte first, as WAV requires: 0x1234 in two bytes becomes 0x34, 0x12.
        for (int i = 0; i < size; ++i) bytes += char(value >> 8 * i);
    };
    const auto dataBytes = std::uint32_t(samples.size() * sizeof(std::int16_t));

    bytes += "RIFF";
    // The size of all that follows this field: 4 bytes for WAVE, 24 for the format block, 8 for
    // the data header, then the samples. Four samples make 44.
    put(36 + dataBytes, 4);
    bytes += "WAVEfmt ";
    put(16, 4); // The length of the format block.
    put(1, 2);  // Uncompressed.
    put(kChannels, 2);
    put(AudioOutput::kRecordingRate, 4);
    put(AudioOutput::kRecordingRate * kFrameBytes, 4);
    put(kFrameBytes, 2);
    put(16, 2); // Bits a sample.
    bytes += "data";
    put(dataBytes, 4);
    for (const std::int16_t sample : samples) put(std::uint16_t(sample), 2);
    return bytes;
}

} // namespace bw
