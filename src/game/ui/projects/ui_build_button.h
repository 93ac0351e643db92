#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

namespace bw {

class Animator;
class Button;
class Text;

/// A build button that, while building is refused, explains why in a tooltip under the pointer.
class UIBuildButton : public Component, public HoverHandler {
public:
    std::string tooltipText;
    Ref<Object> tooltip;
    Ref<Text> tooltipTextField;
    bool showTooltip = false; ///< Building is refused.

    void Build();
    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;

private:
    Ref<Animator> animator;
    Ref<Button> button;
};

} // namespace bw
