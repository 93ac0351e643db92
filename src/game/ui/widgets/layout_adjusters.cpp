/*
 * Corrects layouts at run time: grid cells follow the width of their rectangle, a background
 * chooses once at start between stretching and its own aspect, and objects are raised or rescaled
 * against their surroundings.
 */
#include "game/ui/widgets/layout_adjusters.h"

#include "engine/widgets/graphics/image.h"
#include "engine/widgets/layout/layout_group.h"

namespace bw {
namespace {

constexpr float kRiseDelay = 0.5f; ///< Seconds.

} // namespace

void DynamicGridColumns::OnCreate() {
    grid = Get<GridLayout>();
    grid->rect().onResized.Add(this, &DynamicGridColumns::Adjust);
}

void DynamicGridColumns::Adjust() { grid->SetCellSize({CellWidth(grid->rect().width()), grid->cellSize().y}); }

float DynamicGridColumns::CellWidth(float width) const {
    const float columns = float(std::max(grid->columns, 1));
    // Three columns in a width of 320 with a spacing of 10 give trunc(290 / 3) - 1 = 95.
    return std::trunc((width - grid->spacing.x * columns) / columns) - 1;
}

float DynamicGridSize::CellWidth(float width) const { return std::trunc((width - grid->spacing.x) / 2); }

void UIBackgroundCheck::OnStart() {
    const bool isWider = layoutGroup->rect().width() > backgroundImage->rect().width();
    layoutGroup->SetEnabled(isWider);
    backgroundImage->preserveAspect = !isWider;
}

void AlwaysOnTop::OnEnable() {
    After(kRiseDelay, [this] { object().SetSiblingIndex(std::numeric_limits<int>::max()); });
}

void UIScaleSaver::OnFrame() {
    if (Time::Frame() % std::max(framesPerRefresh, 1) != 0) return;
    const float worldScale = transform().worldScale().x;
    // With a local scale of 1 and a world scale of 2, the local scale becomes half the target.
    if (worldScale != 0) transform().SetLocalScale(targetScale * (transform().localScale().x / worldScale));
}

} // namespace bw
