/*
 * Keeps a tab's toggle, its animator flag and the panel it opens in one state. A change of the
 * toggle runs ValueChanged(), which reads the new state back, pushes it out through the overload
 * that takes a bool, and then logs a tab that is on. Code that wants no log entry calls that
 * overload directly.
 */
#include "game/ui/projects/ui_available_projects_tab.h"

#include "engine/animation/animator.h"
#include "engine/widgets/controls/toggle.h"
#include "game/services/analytics/ql_analytics.h"

namespace bw {
namespace {

constexpr std::string_view kActiveParameter = "IsActive";

std::string_view NameOf(UIAvailableProjectsTab::AvailableProjectsTabType type) {
    using enum UIAvailableProjectsTab::AvailableProjectsTabType;
    switch (type) {
    case TECHNOLOGY: return "TECHNOLOGY";
    case STAGE: return "STAGE";
    case PRODUCT: return "PRODUCT";
    }
    return "";
}

} // namespace

void UIAvailableProjectsTab::OnCreate() {
    if (Toggle* found = FoundToggle())
        found->onValueChanged.authored.Add(this, [this](bool /*on*/) { ValueChanged(); });
    ValueChanged();
}

Toggle* UIAvailableProjectsTab::FoundToggle() {
    if (!toggle) toggle = Get<Toggle>();
    return toggle.get();
}

bool UIAvailableProjectsTab::isActive() {
    Toggle* found = FoundToggle();
    return found && found->isOn();
}

void UIAvailableProjectsTab::SetActive(bool active) {
    // Silent, so that the listener added in OnCreate doesn't run again and log the same tab.
    if (Toggle* found = FoundToggle()) found->SetOnSilently(active);
    if (animator) animator->SetBool(kActiveParameter, active);
}

void UIAvailableProjectsTab::ValueChanged() {
    const bool active = isActive();
    ValueChanged(active);
    if (active) QLAnalytics::Firebase_LogSelectContent("Show_project_info", NameOf(type));
}

void UIAvailableProjectsTab::ValueChanged(bool active) {
    SetActive(active);
    if (panel) panel->SetActive(active);
}

} // namespace bw
