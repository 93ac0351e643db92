/*
 * Switches a toggle and its marks, and switches off the others of its group. Player input goes
 * through `Submit`, which respects the group's rule against switching off; code that calls `SetOn`
 * is not bound by it.
 */
#include "engine/widgets/controls/toggle.h"

namespace bw {

void Toggle::SetGroup(Ref<ToggleGroup> group) {
    if (group_) group_->toggles_.Remove(this);
    group_ = group;
    if (group) group->toggles_.Add(this);
}

void Toggle::Submit() {
    if (!IsInteractable()) return;
    const bool mustStayOn = isOn_ && group_ && !group_->allowSwitchOff;
    if (!mustStayOn) SetOn(!isOn_);
    onClick.Raise();
}

void Toggle::Set(bool on, bool notify) {
    if (std::exchange(isOn_, on) == on) return;
    ShowValue();
    // The others go off before this one raises its event, so its listeners find them off already.
    // Switching off does not enter this branch, so the calls do not go back and forth.
    if (on && group_)
        for (const Ref<Toggle> other : group_->toggles())
            if (other && other != this) other->Set(false, notify);
    if (notify) onValueChanged.Raise(on);
}

void Toggle::ShowValue() {
    if (onMark) onMark->SetActive(isOn_);
    if (offMark) offMark->SetActive(!isOn_);
}

Ref<Toggle> ToggleGroup::ActiveToggle() const {
    for (const Ref<Toggle> toggle : toggles())
        if (toggle->isOn()) return toggle;
    return {};
}

void ToggleGroup::SetAllOff() {
    for (const Ref<Toggle> toggle : toggles())
        if (toggle) toggle->SetOn(false);
}

} // namespace bw
