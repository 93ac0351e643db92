#pragma once

#include "game/session/game_settings.h"
#include "game/ui/frame/ui_panel.h"

#include <vector>

namespace bw {

class Slider;
class Text;
class Toggle;
class UILanguageSelection;

/// The player's options. Every control shows the stored value when the panel opens, and writes a change at once.
class UISettings : public UIPanel {
public:
    /// A toggle that stands for one layout of the excavator's levers.
    struct SteeringToggles {
        Ref<Toggle> toggle;
        GameSettings::ExcavatorSteering steeringType = GameSettings::ExcavatorSteering::DEFAULT;
    };

    Ref<Slider> soundSlider, musicSlider, sensitivitySlider;
    Ref<Text> steering;        ///< The steering type's name, or none.
    Ref<Text> graphicModeText; ///< Or none.
    Ref<Toggle> vibration;
    std::vector<std::string> steeringName; ///< One a steering type; only their count matters.
    Ref<Toggle> autosave;                  ///< Left to its own screen.
    Ref<UILanguageSelection> languagePanel;
    std::vector<SteeringToggles> toggles;

    void SoundChanged();
    void MusicChanged();
    void SensitivityChanged();
    void VibrationChanged();
    /// Stores the layout of the first toggle that is on; nothing when none is.
    void ExcavatorSteeringChanged(bool isNowOn);
    /// `step` is +1 or -1, and wraps round the steering types.
    void SteeringChanged(int step);
    /// `step` is +1 or -1, and wraps round the graphic modes.
    void GraphicModeChanged(int step);
    /// Hands over to the language panel, which comes back here.
    void SelectLanguage();
    void Build() override {}

private:
    void OnEnable() override;
    void ShowStoredValues();
    void ShowSteering(int value);
    void ShowGraphicMode(int value);
};

} // namespace bw
