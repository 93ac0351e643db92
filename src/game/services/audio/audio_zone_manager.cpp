/*
 * Blends the ambiences around the main camera. Zones add themselves through `LogAudioZone`; after
 * each frame in which the camera has moved far enough, `WeighZones` totals their weights by mixer,
 * and `UpdateAudio` adds the fallback, scales the total to 1, sends the levels to `AudioManager`
 * and stops or starts the day sources. `ambientVolumeInfos` carries the weights between these
 * steps and is reset at the start of each pass.
 */
#include "game/services/audio/audio_zone_manager.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "game/services/audio/audio_zone.h"

namespace bw {
namespace {

/// The fallback's steepness about the threshold, as a multiple of the threshold.
constexpr float kFallbackSteepness = 4;

// A missing holder gives an empty list, so a level may do without day or night sources.
RefList<AudioSource> ActiveUnder(const Ref<Object>& holder) {
    return holder ? holder->GetAllInChildren<AudioSource>() : RefList<AudioSource>{};
}

} // namespace

void AudioZoneManager::OnCreate() {
    if (mInstance && mInstance != this) {
        object().Destroy();
        return;
    }
    mInstance = this;
}

void AudioZoneManager::OnStart() {
    if (mInstance == this) Init();
}

void AudioZoneManager::Init() {
    mDaySources = ActiveUnder(daySourceHolder);
    mNightSources = ActiveUnder(nightSourceHolder);
    for (const RefList<AudioSource>* sources : {&mDaySources, &mNightSources})
        for (const Ref<AudioSource> source : *sources) source->Play();
    // Opens the gate in `OnLateFrame`; no weights are worked out before the sources have been
    // collected.
    mIsOn = true;
}

void AudioZoneManager::LogAudioZone(AudioZone& zone) { mAudioZones.emplace_back(zone); }

// A logistic curve that falls as the zones grow stronger, reaching half its maximum at half the
// threshold. With the defaults it gives about 0.088 at a sum of 0, 0.05 at 0.2 and 0.012 at 0.4.
// The threshold divides, so it must not be 0.
float AudioZoneManager::FallbackWeight(float weightSum) const {
    const float threshold = mWeightSumThreshold;
    return mMaxFallback / (1 + std::exp(-kFallbackSteepness * ((threshold - weightSum) / threshold - 0.5f)));
}

void AudioZoneManager::OnLateFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!mIsOn || !camera) return;
    const Vec3 position = camera->transform().position();
    const Vec2 flat{position.x, position.z};
    // Measured from the place of the last update, not from the last frame, so slow movement adds
    // up until it passes the limit. Height is left out, as it is in the zones' weights.
    if (Distance(flat, mPrevPos) <= distanceSensitivity) return;
    mPrevPos = flat;
    WeighZones(position);
    UpdateAudio(ambientVolumeInfos);
}

void AudioZoneManager::WeighZones(Vec3 cameraPosition) {
    // Entries are set to 0 and kept, so a mixer whose zones have all gone is still sent silence
    // instead of holding its last level.
    for (AudioVolumeInfo& entry : ambientVolumeInfos) entry.Weight = 0;
    RemoveEmpty(mAudioZones); // Zones go with the scene that holds them.
    for (const Ref<AudioZone> zone : mAudioZones) {
        const float weight = zone->GetWeight(cameraPosition);
        if (zone->ambientMixer) EntryOf(*zone->ambientMixer).Weight += weight;
    }
}

// The reference is good only until the next entry is added, as the vector may then move;
// `WeighZones` uses it at once.
AudioVolumeInfo& AudioZoneManager::EntryOf(AudioMixer& mixer) {
    const auto found = std::ranges::find(ambientVolumeInfos, Ref<AudioMixer>(mixer), &AudioVolumeInfo::Mixer);
    return found != ambientVolumeInfos.end() ? *found : ambientVolumeInfos.emplace_back(AudioVolumeInfo{mixer, 0});
}

// With the default settings, a single zone at 0.2 gets a fallback of 0.05; the total of 0.25 turns
// them into shares of 0.8 and 0.2. The weights are changed in place, so the caller must write
// fresh ones before each call, as `WeighZones` does.
void AudioZoneManager::UpdateAudio(std::vector<AudioVolumeInfo>& ambientVolumes) {
    float sum = 0;
    for (const AudioVolumeInfo& entry : ambientVolumes) sum += entry.Weight;
    const float fallback = FallbackWeight(sum);
    if (!info) info.emplace(AudioVolumeInfo{fallbackAmbientMixer, 0});
    info->Weight = fallback;

    // A zone may use the fallback's mixer itself; then the fallback adds to that zone's entry.
    const auto shared = std::ranges::find_if(ambientVolumes, [this](const AudioVolumeInfo& entry) {
        // Without a fallback mixer nothing is shared. The fallback is still appended and takes its
        // part of the total, but `UpdateVolume` and `CheckDaySources` pass over an entry with no
        // mixer.
        return fallbackAmbientMixer && entry.Mixer == fallbackAmbientMixer;
    });
    const bool appended = shared == ambientVolumes.end();
    if (appended) ambientVolumes.push_back(*info);
    else shared->Weight += fallback;

    if (const float total = sum + fallback; total > 0)
        for (AudioVolumeInfo& entry : ambientVolumes) entry.Weight /= total;
    if (const Ref<AudioManager> manager = AudioManager::GetInstance()) manager->UpdateVolume(ambientVolumes);
    CheckDaySources(ambientVolumes);
    // Taken off only after both uses above, so that the list goes back to holding just the mixers
    // that zones have fed and the next sum does not count the fallback as a zone.
    if (appended) ambientVolumes.pop_back();
}

void AudioZoneManager::CheckDaySources(const std::vector<AudioVolumeInfo>& volumes) const {
    for (const AudioVolumeInfo& entry : volumes) {
        if (!entry.Mixer) continue;
        const auto feeds = [&entry](const Ref<AudioSource>& source) {
            return source && source->output && source->output->mixer == entry.Mixer;
        };
        // Only the first day source that feeds the mixer is controlled; others on the same mixer
        // are left as they are.
        const auto found = std::ranges::find_if(mDaySources, feeds);
        if (found == mDaySources.end()) continue;
        AudioSource& source = **found;
        if (entry.Weight < AudioManager::kAudibleWeight) {
            if (source.isPlaying()) source.Stop();
        } else if (!source.isPlaying()) {
            source.Play();
        }
    }
}

} // namespace bw
