#pragma once

#include "engine/core/event.h"

#include <array>
#include <string>
#include <string_view>

namespace bw {

/// The player's options. Each is stored as a preference the moment it is set.
class GameSettings {
public:
    enum class ExcavatorSteering { DEFAULT = 0, ISO = 1, SAE = 2 };
    static constexpr int kLowQuality = 0, kMediumQuality = 1, kHighQuality = 2;
    static constexpr std::array<std::string_view, 3> kGraphicModes{"DEFAULT", "WINTER", "SUMMER"};

    static GameSettings& Instance();
    static inline StaticEvent<> OnGameSettingsChanged;
    static void ForceGameSettingsChanged() { OnGameSettingsChanged.Raise(); }

    // These setters always announce a change.

    float GetSoundValue() const { return soundVolume; }
    float GetMusicValue() const { return musicVolume; }
    float GetSensitvityValue() const { return sensitivityValue; }
    /// Which of the steering controls is shown.
    int GetSteeringValue() const { return steeringValue; }
    int GetGraphicMode() const { return graphicsModeValue; }
    std::string GetGraphicModeName() const;
    bool GetVibrationValue() const { return vibration; }
    void SetSoundValue(float volume);
    void SetMusicValue(float volume);
    void SetSensitvityValue(float sensitivity);
    void SetSteeringValue(int steering);
    void SetGraphicModeValue(int mode);
    void SetVibrationValue(bool on);

    // These announce only a value that differs.

    int GetMetrics() const { return metrics; }
    std::string GetUnits() const { return metrics != 0 ? "miles" : "km"; }
    int GetGBType() const { return gbType; }
    int GetAutosaveInCloud() const { return autosaveCloud; }
    int GetAutorotateCam() const { return revCamOn; }
    int GetGraphicsQuality() const { return graphicsQuality; }
    ExcavatorSteering GetExcavatorSteering() const { return ExcavatorSteering(excavatorSteering); }
    int GetTutorialState() const { return tutorialState; }
    void SetMetrics(int value);
    void SetGBType(int value);
    void SetAutosaveInCloud(int value);
    void SetAutorotateCam(int value);
    /// Also switches the renderer's level, and loads or unloads the props.
    void SetGraphicsQuality(int quality);
    void SetExcavatorSteeringISO(ExcavatorSteering layout);
    void SetTutorialState(int state);

    /// Chooses the quality by the device's memory.
    void SetDefaultGraphicSettings();
    /// Whether a quality had been stored before this start, by the player or by an earlier default.
    bool HadStoredQuality() const { return hadStoredQuality; }
    // These two do nothing until the level has finished its start-up, which loads the props by itself.
    static void LoadPropsScene();
    static void UnloadPropsScene();

private:
    void Load();

    bool loaded = false;
    bool hadStoredQuality = false;
    float soundVolume = 1;
    float musicVolume = 1;
    float sensitivityValue = 1;
    int steeringValue = 0;
    int graphicsModeValue = 0;
    int metrics = 0;
    int gbType = 0;
    int autosaveCloud = 0;
    int revCamOn = 0;
    int graphicsQuality = -1; ///< None until one has been read or chosen.
    bool vibration = true;
    int excavatorSteering = 0;
    int tutorialState = 0;
};

} // namespace bw
