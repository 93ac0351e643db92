#pragma once

#include "engine/widgets/controls/selectable.h"

namespace bw {

class Button : public Selectable {
public:
    /// For whatever answers every button alike, such as a sound.
    static inline StaticEvent<Button&> OnAnyClick;

    WidgetEvent<> onClick;

    /// Does nothing unless it is interactable.
    void Click();

    void Submit() override { Click(); }
    void OnPointerClick(const PointerEvent& /*event*/) override { Click(); }
};

} // namespace bw
