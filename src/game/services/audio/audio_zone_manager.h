#pragma once

#include "engine/core/vector.h"
#include "game/services/audio/audio_manager.h"

#include <optional>

namespace bw {

class AudioZone;

/// Cross-fades the level's ambiences by where the camera is. Every zone's weight at the camera is added up by mixer, a
/// fallback ambience grows where the zones are weak, and the shares, which total 1, become the mixers' levels. The day
/// sources of ambiences with no share are stopped; the night sources play throughout.
///
/// One lives in the level scene; a later one destroys its own object.
class AudioZoneManager : public Component {
public:
    float distanceSensitivity = 1; ///< Metres the camera moves, sideways, before the weights are worked out again.
    Ref<Object> daySourceHolder, nightSourceHolder;
    Ref<AudioMixer> fallbackAmbientMixer; ///< Heard where no zone is strong.
    float mWeightSumThreshold = 0.4f;     ///< The zones' total weight about which the fallback fades out.
    float mMaxFallback = 0.1f;            ///< The fallback's weight far from every zone.

    static Ref<AudioZoneManager> GetInstance() { return mInstance; }

    /// Zones call it as they start. The zone is weighed from then on.
    void LogAudioZone(AudioZone& zone);
    /// Adds the fallback to the weights, brings their total to 1 and hands them to the mixers.
    void UpdateAudio(std::vector<AudioVolumeInfo>& ambientVolumes);
    /// Collects the sources and starts them. Done when the manager starts; a second call only plays them again.
    void Init();

    bool isOn() const { return mIsOn; }
    const std::vector<AudioVolumeInfo>& volumes() const { return ambientVolumeInfos; }

    /// Its weight far from every zone and at a total zone weight of `weightSum`, before the shares are taken.
    float FallbackWeight(float weightSum) const;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnLateFrame() override;
    void WeighZones(Vec3 cameraPosition);
    AudioVolumeInfo& EntryOf(AudioMixer& mixer);
    /// Stops the day ambience of each silent mixer, and starts that of each heard one.
    void CheckDaySources(const std::vector<AudioVolumeInfo>& volumes) const;

    static inline Ref<AudioZoneManager> mInstance;

    bool mIsOn = false;
    RefList<AudioZone> mAudioZones;
    Vec2 mPrevPos;
    RefList<AudioSource> mDaySources, mNightSources;
    std::vector<AudioVolumeInfo> ambientVolumeInfos; ///< One for each mixer that a zone has fed, in first-seen order.
    std::optional<AudioVolumeInfo> info;             ///< The fallback's, when no zone uses the fallback's mixer.
};

} // namespace bw
