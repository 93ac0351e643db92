/*
 * Fills the legend with a row for each entry and folds it in and out. ShowHide flips the
 * animator's flag and opens a time window, in which OnFrame sizes the body from the value that the
 * animator writes.
 */
#include "game/hud/map/ui_map_legend.h"

#include "engine/animation/animator.h"
#include "engine/scene/resources.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/graphics/text.h"
#include "engine/widgets/widget_rect.h"

namespace bw {

void UIMapLegend::OnEnable() {
    animator = Get<Animator>();
    RebuildRows();
    // A legend that was left open is folded in again when it is enabled.
    if (animator && animator->GetBool("IsVisible")) ShowHide();
}

void UIMapLegend::RebuildRows() {
    // Only the number of rows is compared, so entries changed without changing their count keep
    // the old rows.
    if (!itemsList || itemsList->object().childCount() == Count(legendItems)) return;
    const RefList<Object> old = itemsList->object().children();
    for (auto row = old.rbegin(); row != old.rend(); ++row) (*row)->DestroyNow();
    if (!legendItem) return;
    for (const LegendItemData& entry : legendItems) {
        Object& row = legendItem.Instantiate(itemsList->object());
        row.transform().SetLocalScale(kOne);
        row.transform().SetLocalPosition(kOne);
        if (const Ref<UILegendItem> item = row.Get<UILegendItem>()) {
            item->itemData = entry;
            item->Build();
        }
    }
}

void UIMapLegend::ShowHide() {
    animate_ = true;
    // Without this, the timer of an earlier press would end the new fold: after presses at 0 and 8
    // seconds, sizing stops at 18 and not at 10.
    stopAnimation_.Stop();
    stopAnimation_ = After(kFoldSeconds, [this] { animate_ = false; });
    const bool visible = animator && !animator->GetBool("IsVisible");
    if (animator) animator->SetBool("IsVisible", visible);
    if (openButtonLabel) openButtonLabel->SetText(visible ? "-" : "+");
}

void UIMapLegend::OnFrame() {
    if (!animate_ || !itemsList || !itemsContainer) return;
    const float shown = animationValue * itemsList->height();
    // With a list 200 high, a value of 0.5 gives 100 + 13 = 113; at 0.25 the 50 is below the
    // minimum of 80 and the height stays.
    if (shown > float(minHeight)) itemsContainer->SetHeight(shown + kBodyMargin);
}

void UILegendItem::Build() {
    if (icon) {
        icon->sprite = Resources::Load<Sprite>(itemData.iconName);
        icon->color = itemData.iconColor;
    }
    if (label) label->SetText(itemData.labelText);
    if (filterIcon) filterIcon->SetActive(itemData.isFilter);
    if (centerIcon) centerIcon->SetActive(itemData.centerMap);
}

void UILegendItem::Filter() {
    const bool wasVisible = filterVisibleIcon && filterVisibleIcon->activeSelf();
    if (filterVisibleIcon) filterVisibleIcon->SetActive(!wasVisible);
    if (filterInvisibleIcon) filterInvisibleIcon->SetActive(wasVisible);
}

void UIMapsItemsFilter::Slide(bool open) {
    if (const Ref<Animator> drawer = Get<Animator>()) drawer->SetBool("IsOpen", open);
}

} // namespace bw
