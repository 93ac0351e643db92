#pragma once

#include "engine/widgets/controls/selectable.h"

namespace bw {

class ToggleGroup;

class Toggle : public Selectable {
public:
    Ref<Object> onMark;  ///< Shown while it is on.
    Ref<Object> offMark; ///< Shown while it is off.
    WidgetEvent<bool> onValueChanged;
    Event<> onClick; ///< After the player has worked it by any device, even if the value has stayed.

    bool isOn() const { return isOn_; }
    /// Raises `onValueChanged` on a real change. The others of its group are switched off first.
    void SetOn(bool on) { Set(on, true); }
    void SetOnSilently(bool on) { Set(on, false); }
    Ref<ToggleGroup> group() const { return group_; }
    void SetGroup(Ref<ToggleGroup> group);

    void Submit() override;
    void OnPointerClick(const PointerEvent& /*event*/) override { Submit(); }

protected:
    void OnEnable() override { ShowValue(); }

private:
    void Set(bool on, bool notify);
    void ShowValue();

    Ref<ToggleGroup> group_;
    bool isOn_ = false;
};

/// At most one of its toggles is on.
class ToggleGroup : public Component {
public:
    bool allowSwitchOff = false; ///< Whether the player may switch off the one that is on. Code always may.

    RefList<Toggle> toggles() const { return toggles_.Alive(); }
    /// Empty when none is on.
    Ref<Toggle> ActiveToggle() const;
    void SetAllOff();

private:
    friend class Toggle;

    RefSet<Toggle> toggles_;
};

} // namespace bw
