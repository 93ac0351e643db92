/*
 * Links the option controls with GameSettings, which holds the values. Enabling the panel, or a
 * change of language, copies the stored values into the controls, and the handlers whose names end
 * in Changed carry a change back. The steering type and graphic mode are handled as numbers,
 * stepped round a ring and shown as translated names in capitals.
 */
#include "game/ui/settings/ui_settings.h"

#include "engine/platform/localization.h"
#include "engine/widgets/controls/slider.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/graphics/text.h"
#include "game/ui/profiles/ui_language_selection.h"

#include <algorithm>
#include <cctype>

namespace bw {
namespace {

std::string UpperTranslation(std::string_view prefix, int value) {
    // The number is part of the key: STEERING_TYPE_ with 1 looks up STEERING_TYPE_1.
    std::string text = Localization::Translate(std::string(prefix) + std::to_string(value));
    // toupper is undefined for most negative values, which a plain char can hold in non-ASCII
    // text; hence the unsigned char.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::toupper(c)); });
    return text;
}

/// n + step, wrapped into 0..count-1.
int Wrapped(int n, int step, int count) {
    // An empty list has no valid choice, and % by 0 is undefined.
    if (count <= 0) return 0;
    // Adding count and taking % again serves steps below 0: with a count of 3, from 0 by -1, -1 %
    // 3 is -1, and adding 3 gives 2. From 2 by +1, 3 % 3 is 0.
    return ((n + step) % count + count) % count;
}

} // namespace

void UISettings::OnEnable() {
    ShowStoredValues();
    // A change of language renames the steering type and the graphic mode.
    ListenWhileEnabled(Localization::LanguageChanged(), this, &UISettings::ShowStoredValues);
}

void UISettings::ShowStoredValues() {
    GameSettings& settings = GameSettings::Instance();
    // Silently, so that showing a value does not write it back.
    if (soundSlider) soundSlider->SetValueSilently(settings.GetSoundValue());
    if (musicSlider) musicSlider->SetValueSilently(settings.GetMusicValue());
    if (sensitivitySlider) sensitivitySlider->SetValueSilently(settings.GetSensitvityValue());
    if (vibration) vibration->SetOnSilently(settings.GetVibrationValue());
    for (const SteeringToggles& entry : toggles)
        if (entry.toggle) entry.toggle->SetOnSilently(entry.steeringType == settings.GetExcavatorSteering());
    if (steering) {
        // A stored number past the end of the list falls back to 0: with 3 names, 3 or more is out
        // of range.
        if (settings.GetSteeringValue() >= int(steeringName.size())) settings.SetSteeringValue(0);
        ShowSteering(settings.GetSteeringValue());
    }
    if (graphicModeText) ShowGraphicMode(settings.GetGraphicMode());
}

void UISettings::ShowSteering(int value) {
    if (steering) steering->SetText(UpperTranslation("STEERING_TYPE_", value));
}

void UISettings::ShowGraphicMode(int value) {
    if (graphicModeText) graphicModeText->SetText(UpperTranslation("GRAPHIC_MODE_", value));
}

void UISettings::SoundChanged() {
    if (soundSlider) GameSettings::Instance().SetSoundValue(soundSlider->value());
}

void UISettings::MusicChanged() {
    if (musicSlider) GameSettings::Instance().SetMusicValue(musicSlider->value());
}

void UISettings::SensitivityChanged() {
    if (sensitivitySlider) GameSettings::Instance().SetSensitvityValue(sensitivitySlider->value());
}

void UISettings::VibrationChanged() {
    if (vibration) GameSettings::Instance().SetVibrationValue(vibration->isOn());
}

void UISettings::ExcavatorSteeringChanged(bool /*isNowOn*/) {
    // The toggles themselves are searched, not the flag, so the call for a toggle going off can't
    // store that toggle's layout.
    const auto on =
        std::ranges::find_if(toggles, [](const SteeringToggles& e) { return e.toggle && e.toggle->isOn(); });
    if (on != toggles.end()) GameSettings::Instance().SetExcavatorSteeringISO(on->steeringType);
}

void UISettings::SteeringChanged(int step) {
    const int value = Wrapped(GameSettings::Instance().GetSteeringValue(), step, int(steeringName.size()));
    ShowSteering(value);
    GameSettings::Instance().SetSteeringValue(value);
}

void UISettings::GraphicModeChanged(int step) {
    const int value = Wrapped(GameSettings::Instance().GetGraphicMode(), step, int(GameSettings::kGraphicModes.size()));
    ShowGraphicMode(value);
    GameSettings::Instance().SetGraphicModeValue(value);
}

void UISettings::SelectLanguage() {
    // Checked first, as this panel hides itself below and would leave nothing in its place.
    if (!languagePanel) return;
    languagePanel->Open();
    languagePanel->previousPanel = *this;
    object().SetActive(false);
}

} // namespace bw
