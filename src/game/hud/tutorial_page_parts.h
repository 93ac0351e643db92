#pragma once

#include "engine/scene/component.h"

namespace bw {

class Animator;
class LayoutElement;
class Text;
class Toggle;

/// Places a tutorial page at the top, middle or bottom of the screen when it is shown, by its animator's triggers.
class UITutorial : public Component {
public:
    Ref<Animator> tutorialAnimator;
    Ref<Object> marker;
    Ref<Text> header, description;
    bool top = false, middle = false, bottom = false; ///< The first set wins; with none, the middle.

private:
    void OnEnable() override;
};

/// A row of a tutorial list that opens with its toggle. Its animation drives `animationValue` from 0, closed, to 1.
class UITutorialItem : public Component {
public:
    static constexpr int kClosedHeight = 90; ///< Canvas units.

    Ref<Toggle> toggle;
    Ref<Animator> animator; ///< Its bool "isOpen" follows the toggle.
    float animationValue = 0;
    Ref<LayoutElement> layoutElement;
    int fullHeight = 0; ///< Of the open row's content; the open row is 10 taller.

    /// The row's height for an animation value: `kClosedHeight` at 0, `fullHeight` + 10 at 1.
    static int HeightAt(float animationValue, int fullHeight);

private:
    void OnStart() override;
    void OnFrame() override;
    void FollowToggle();
};

} // namespace bw
