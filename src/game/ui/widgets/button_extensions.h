#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/pointer.h"

namespace bw {

class Animator;
class QLInputManager;
class ScrollView;

/// Lets a mapped key or controller button work the button or toggle on its object.
class UIInputButton : public Component {
public:
    std::string actionName;

    /// The action is wanted by the time the component is enabled, which on an active object is at once.
    explicit UIInputButton(std::string action = {}) : actionName(std::move(action)) {}

    /// Does nothing when a touch could not do it either, or when a dialog lies on top.
    void OnKeyPress();

private:
    void OnEnable() override;
    void OnDisable() override;

    Ref<QLInputManager> _input;
};

/// Raises an event for each thing that a pointer does on its object.
class UIButtonExtension : public Component, public PressHandler, public HoverHandler {
public:
    Event<> pointerDownActions, pointerUpActions, pointerEnterActions, pointerExitActions;

    void OnPointerDown(const PointerEvent& /*event*/) override { pointerDownActions.Raise(); }
    void OnPointerUp(const PointerEvent& /*event*/) override { pointerUpActions.Raise(); }
    void OnPointerEnter(const PointerEvent& /*event*/) override { pointerEnterActions.Raise(); }
    void OnPointerExit(const PointerEvent& /*event*/) override { pointerExitActions.Raise(); }
};

/// Keeps an animated button from staying highlighted after a touch.
class ButtonAnimationFix : public Component, public HoverHandler {
public:
    void OnPointerExit(const PointerEvent& event) override;

private:
    void OnCreate() override;

    Ref<Animator> animator;
};

/// Hides itself for good when it is enabled with no panel to go back to.
class UIBackButton : public Component {
private:
    void OnEnable() override;
};

/// A click scrolls a horizontal view by a quarter of its range.
class UIScrollArrow : public Component, public PressHandler {
public:
    enum class UIScrollDirection { LEFT, RIGHT };

    UIScrollDirection scrollDirection = UIScrollDirection::LEFT;
    Ref<ScrollView> tweener;

    void OnPointerClick(const PointerEvent& event) override;
};

/// A click opens a page in the system's browser.
class OpenDevPage : public Component, public PressHandler {
public:
    std::string androidUrl;

    void OnPointerClick(const PointerEvent& event) override;
};

} // namespace bw
