/*
 * Turns the left channel of a sound into float samples, from WAV bytes or tick by tick from the
 * audio output, and measures them. Both ways divide by 32767, so their results can be compared.
 * `Band` answers a filtered copy, on which the other measures can then be taken; none of them
 * changes the recording it is called on.
 */
#include "support/recording.h"

#include "engine/core/containers.h"
#include "engine/core/math.h"
#include "engine/core/time.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace bw {

Recording Recording::FromWav(std::string_view bytes) {
    // The header that `EncodeWav` writes: 44 bytes, then 16-bit frames of a left and a right sample.
    constexpr std::size_t kHeader = 44, kFrameBytes = 4;
    // The size is checked first, as `substr` throws its own exception when it starts past the end.
    if (bytes.size() < kHeader || bytes.substr(0, 4) != "RIFF" || bytes.substr(36, 4) != "data")
        throw std::runtime_error("not a recording");
    Recording left;
    for (std::size_t at = kHeader; at + kFrameBytes <= bytes.size(); at += kFrameBytes) {
        // Low byte first; the unsigned casts keep a negative `char` from spreading its sign over
        // the high byte. Bytes FF 7F give 32767, thus 1.0, and 00 80 give -32768, just below -1.
        const auto sample = std::int16_t(std::uint8_t(bytes[at]) | std::uint8_t(bytes[at + 1]) << 8);
        left.samples.push_back(float(sample) / 32767);
    }
    return left;
}

Recording Recording::Band(float lowHertz, float highHertz) const {
    // Two one-pole high passes, then two one-pole low passes.
    constexpr float kRate = AudioOutput::kRecordingRate;
    const auto pole = [](float hertz) { return std::exp(-2 * std::numbers::pi_v<float> * hertz / kRate); };
    const float high = pole(lowHertz), low = pole(highHertz);
    Recording band{samples};
    for (int pass = 0; pass < 2; ++pass) {
        float previousIn = 0, out = 0;
        for (float& sample : band.samples) {
            out = high * (out + sample - previousIn);
            // The filter works in place, so the input is kept here before the output overwrites
            // it.
            previousIn = sample;
            sample = out;
        }
    }
    for (int pass = 0; pass < 2; ++pass) {
        float out = 0;
        // The two weights add up to 1, so a steady level settles at its own height.
        for (float& sample : band.samples) sample = out = (1 - low) * sample + low * out;
    }
    return band;
}

float Recording::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Recording::Loudness() const {
    double sum = 0;
    for (const float sample : samples) sum += double(sample) * sample;
    return samples.empty() ? 0 : float(std::sqrt(sum / double(samples.size())));
}

// The root mean square of the steps between neighbouring samples. It grows with loudness as well
// as with pitch, so compare sounds of like loudness.
float Recording::Brightness() const {
    double sum = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        sum += double(samples[i] - samples[i - 1]) * (samples[i] - samples[i - 1]);
    return samples.size() < 2 ? 0 : float(std::sqrt(sum / double(samples.size() - 1)));
}

float Recording::FundamentalHertz(float lowHertz, float highHertz) const {
    // Autocorrelation at an eighth of the rate: plenty for the low notes of an engine.
    constexpr int kStep = 6;
    constexpr float kRate = float(AudioOutput::kRecordingRate) / kStep;
    std::vector<float> coarse;
    for (std::size_t i = 0; i + kStep <= samples.size(); i += kStep) {
        float sum = 0;
        for (int j = 0; j < kStep; ++j) sum += samples[i + j];
        coarse.push_back(sum / kStep);
    }
    // The highest pitch gives the shortest lag. `highHertz` must not exceed `kRate`, or the search
    // starts at lag 0, where a sound matches itself.
    const int shortest = int(kRate / highHertz), longest = int(kRate / lowHertz);
    int bestLag = shortest;
    double best = -1;
    for (int lag = shortest; lag <= longest && lag < Count(coarse); ++lag) {
        double sum = 0;
        for (std::size_t i = std::size_t(lag); i < coarse.size(); ++i) sum += double(coarse[i]) * coarse[i - lag];
        // The mean, not the sum, since longer lags have fewer pairs. On a tie the shorter lag
        // stays; silence therefore answers the pitch of `shortest`, not 0.
        sum /= double(coarse.size() - std::size_t(lag));
        if (sum > best) best = sum, bestLag = lag;
    }
    return kRate / float(bestLag);
}

float Recording::LargestJump(std::size_t from, std::size_t to) const {
    float largest = 0;
    // Starts at 1 at the earliest, as each jump needs the sample before it; `to` itself is left
    // out.
    for (std::size_t i = std::max<std::size_t>(from, 1); i < std::min(to, samples.size()); ++i)
        largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
    return largest;
}

float Recording::RareJump() const {
    std::vector<float> jumps;
    for (std::size_t i = 1; i < samples.size(); ++i) jumps.push_back(std::abs(samples[i] - samples[i - 1]));
    if (jumps.empty()) return 0;
    // Of 2000 jumps this picks index 1998, the second largest; up to 1000 jumps it is the largest
    // itself.
    const auto rare = jumps.begin() + std::ptrdiff_t(jumps.size() * 999 / 1000);
    std::nth_element(jumps.begin(), rare, jumps.end());
    return *rare;
}

Recording Recorder::Record(float seconds, const std::function<void()>& tick) {
    std::vector<std::int16_t> stereo;
    for (int ticks = RoundToInt(seconds * Time::kTicksPerSecond); ticks > 0; --ticks) {
        // The caller's tick comes first, so that what it changes can be heard in the same tick's
        // samples.
        tick();
        output_->Update();
        output_->RecordTick(stereo);
    }
    Recording left;
    for (std::size_t i = 0; i < stereo.size(); i += 2) left.samples.push_back(float(stereo[i]) / 32767);
    return left;
}

} // namespace bw
