#pragma once

#include "game/ui/frame/ui_panel.h"

namespace bw {

/// The choice of language: on the first run, and from the settings. Whoever opens it hides `previousPanel`.
class UILanguageSelection : public UIPanel {
public:
    /// The preference that says that the first run's choice has been offered.
    static constexpr std::string_view kSelectedKey = "LANGUAGE_SELECTED";

    Ref<UIPanel> previousPanel;

    void Open() override { object().SetActive(true); }
    /// Returns to `previousPanel`.
    void ClosePanel();
    void Build() override {}
};

} // namespace bw
