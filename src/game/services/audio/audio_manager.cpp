#include "game/services/audio/audio_manager.h"

#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/widgets/controls/button.h"
#include "game/session/game_settings.h"

namespace bw {

void AudioManager::OnCreate() {
    if (mInstance && mInstance != this) {
        object().Destroy();
        return;
    }
    mInstance = this;
    object().KeepAcrossScenes();
    mGUISource = Get<AudioSource>();
}

void AudioManager::OnStart() {
    if (mInstance != this) return;
    SetSoundLevels();
    // For the rest of the process, not only while enabled: the volumes must hold in every scene.
    GameSettings::OnGameSettingsChanged.Add(this, &AudioManager::SetSoundLevels);
}

float AudioManager::LevelOf(float share) const {
    return minVolumeLevel + Clamp01(share) * (maxVolumeLevel - minVolumeLevel);
}

void AudioManager::SetSoundLevels() {
    if (!masterMixer) return;
    // Only an exact 0 is silence: the lowest step of a slider above it must still be heard.
    const auto level = [this](float volume) { return volume == 0 ? kSilence : LevelOf(volume); };
    const GameSettings& settings = GameSettings::Instance();
    masterMixer->SetFloat("Music", level(settings.GetMusicValue()));
    masterMixer->SetFloat("Game", level(settings.GetSoundValue()));
    masterMixer->SetFloat("GUI", level(settings.GetSoundValue()));
}

void AudioManager::UpdateVolume(const std::vector<AudioVolumeInfo>& volumeInfos) const {
    for (const AudioVolumeInfo& info : volumeInfos)
        if (info.Mixer) info.Mixer->SetFloat("master", info.Weight > kAudibleWeight ? LevelOf(info.Weight) : kSilence);
}

void AudioManager::PlayButtonSound() {
    if (!mInstance || !mInstance->mGUISource) return;
    AudioSource& source = *mInstance->mGUISource;
    // As a one-shot, so that quick taps each click instead of the first click swallowing the next.
    source.PlayOneShot(source.clip);
}

void AudioManager::EnterVehicle() {
    if (mInstance) mInstance->TransitionTo(mInstance->insideVehicleSnapshots);
}

void AudioManager::ExitVehicle() {
    if (mInstance) mInstance->TransitionTo(mInstance->outsideVehicleSnapshots);
}

void AudioManager::TransitionTo(const RefList<AudioMixerSnapshot>& snapshots) const {
    for (const Ref<AudioMixerSnapshot> snapshot : snapshots)
        if (snapshot) snapshot->TransitionTo(snapshotTransTime);
}

void AudioManager::SetCurrentListener(AudioListener& listener) {
    if (mCurrentListener) mCurrentListener->SetEnabled(false);
    mCurrentListener = listener;
    listener.SetEnabled(true);
}

void ButtonSound::OnEnable() {
    if (const Ref<Button> button = Get<Button>())
        ListenWhileEnabled(button->onClick, this, [] { AudioManager::PlayButtonSound(); });
}

} // namespace bw
