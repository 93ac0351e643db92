#pragma once

#include "engine/scene/component.h"

namespace bw {

/// The developers' cheat buttons of a test level: money, skipped steps, the tutorial from the start, a save.
class DebugModeActivator : public Component {
public:
    Ref<Object> buttons;
    RefList<Object> cementMixers;
    bool active = false;

    /// Shows or hides the buttons, by turns.
    void DebugMode();
    /// Ends the tracked site's current step at once.
    void SkipTask();
    void AddMoney();
    void RestartTutorial();
    /// Shows the tutorial's current page, and moves it on.
    void NextTutorial();
    void Panic() {}
    void SaveGame();
    /// Fills the drum of every mixer of the company.
    void AddCement();

private:
    void OnCreate() override;
};

} // namespace bw
