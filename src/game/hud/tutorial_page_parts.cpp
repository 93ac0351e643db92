#include "game/hud/tutorial_page_parts.h"

#include "engine/animation/animator.h"
#include "engine/widgets/controls/toggle.h"
#include "engine/widgets/layout/layout_group.h"

#include <cmath>

namespace bw {

void UITutorial::OnEnable() {
    if (!tutorialAnimator) return;
    tutorialAnimator->SetTrigger(top ? "Top" : middle ? "Middle" : bottom ? "Bottom" : "Middle");
}

int UITutorialItem::HeightAt(float animationValue, int fullHeight) {
    // Closed, the row shows only its header; open, its content and a margin of 10 below it.
    return int(std::floor(animationValue * float(fullHeight - 80) + float(kClosedHeight)));
}

void UITutorialItem::OnStart() {
    FollowToggle();
    if (toggle) toggle->onValueChanged.Add(this, [this](bool /*on*/) { FollowToggle(); });
}

void UITutorialItem::FollowToggle() {
    if (animator && toggle) animator->SetBool("isOpen", toggle->isOn());
}

void UITutorialItem::OnFrame() {
    if (layoutElement) layoutElement->SetPreferredHeight(float(HeightAt(animationValue, fullHeight)));
}

} // namespace bw
