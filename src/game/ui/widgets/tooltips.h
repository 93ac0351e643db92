#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

namespace bw {

/// Hides itself when the pointer leaves it.
class UiToolTip : public Component, public HoverHandler {
public:
    void OnPointerExit(const PointerEvent& /*event*/) override { object().SetActive(false); }
};

/// Shows a tooltip while the pointer is over its object.
class UIToolTipActivator : public Component, public HoverHandler {
public:
    Ref<Object> tooltip;

    void OnPointerEnter(const PointerEvent& /*event*/) override { tooltip->SetActive(true); }
    void OnPointerExit(const PointerEvent& /*event*/) override { tooltip->SetActive(false); }
};

} // namespace bw
