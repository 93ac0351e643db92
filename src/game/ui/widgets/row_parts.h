#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

// What list rows fill in.
namespace bw {

class Animator;
class Button;
class Image;
class Text;

class UIButtonData : public Component {
public:
    Ref<Text> label, price;
    Ref<Image> icon;

    /// The button on the same object.
    Ref<Button> button() const;
};

class UIBuyButton : public Component {
public:
    Ref<Text> price, label;
    Ref<Animator> animator;
    Ref<Button> button;

    /// Takes the animator and the button of its object.
    void Build();
};

class UISellButton : public Component, public HoverHandler {
public:
    std::string tooltipText;
    Ref<Object> tooltip;
    Ref<Text> tooltipTextField;
    Ref<Object> activeContainer, inactiveContainer;
    Ref<Text> price;
    bool showTooltip = false;
    Ref<Animator> animator;
    Ref<Button> button;

    /// Takes the animator and the button of its object, and hides the tooltip.
    void Build();

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
};

class UIStatsItem : public Component {
public:
    Ref<Text> label, value;
};

class UIProfitItem : public Component {
public:
    Ref<Text> label, value;
};

} // namespace bw
