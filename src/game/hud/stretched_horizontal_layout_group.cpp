#include "game/hud/stretched_horizontal_layout_group.h"

namespace bw {

void StretchedHorizontalLayoutGroup::Arrange(int axis) {
    if (axis != 0) {
        HorizontalLayout::Arrange(axis);
        return;
    }
    const std::vector<WidgetRect*> items = Items();
    float sized = 0;
    int sizedCount = 0;
    for (const WidgetRect* item : items)
        if (const float width = item->PreferredExtent(0); width > 0) {
            sized += width;
            ++sizedCount;
        }
    const int unsized = Count(items) - sizedCount;
    const float share = unsized > 0 ? (rect().width() - sized) / float(unsized) : 0;
    float x = padding.left;
    for (WidgetRect* item : items) {
        const float preferred = item->PreferredExtent(0);
        const float width = preferred > 0 ? preferred : share;
        item->Assign(0, x, width);
        x += width + spacing;
    }
}

} // namespace bw
