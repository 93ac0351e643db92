#include "game/ui/profiles/ui_language_selection.h"

#include "engine/platform/preferences.h"
#include "game/session/game_settings.h"

namespace bw {

void UILanguageSelection::ClosePanel() {
    // Screens that show the language's words refresh on a change of settings.
    GameSettings::ForceGameSettingsChanged();
    object().SetActive(false);
    if (previousPanel) previousPanel->object().SetActive(true);
    Preferences::SetInt(kSelectedKey, 1);
}

} // namespace bw
