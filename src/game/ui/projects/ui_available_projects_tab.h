#pragma once

#include "engine/scene/component.h"

namespace bw {

class Animator;
class Toggle;

/// One of the three tabs that switch the project panel's right column.
class UIAvailableProjectsTab : public Component {
public:
    enum class AvailableProjectsTabType { TECHNOLOGY = 0, STAGE = 1, PRODUCT = 2 };

    AvailableProjectsTabType type = AvailableProjectsTabType::TECHNOLOGY;
    Ref<Toggle> toggle; ///< Found on the same object on first use when not set.
    Ref<Animator> animator;
    Ref<Object> panel; ///< What the tab shows.

    bool isActive();
    void SetActive(bool active);
    /// The player switched the tab: follows its toggle, and reports a tab that opens.
    void ValueChanged();
    /// Sets the tab without a report.
    void ValueChanged(bool active);

private:
    void OnCreate() override;
    Toggle* FoundToggle();
};

/// Marks the strip that holds the tabs.
class UIAvailableProjectsTabs : public Component {};

} // namespace bw
