/*
 * Shares out a group's rectangle among its active children, one axis at a time. `PreferredExtent`
 * works out what the children want, while `Arrange` takes the group's extent as given and assigns
 * each item a low edge and an extent. `Items` decides for both which children count. Widths must
 * be arranged before heights, since a grid's column count can depend on its width. Setters and
 * changes of child order only mark the layout as stale, and the arranging waits for the next pass.
 */
#include "engine/widgets/layout/layout_group.h"

#include "engine/widgets/widgets.h"

namespace bw {
namespace {

float FlexOf(const WidgetRect& item) {
    const Ref<LayoutElement> element = item.Get<LayoutElement>();
    return element ? element->flexible : 0;
}

float Gaps(int count, float spacing) { return float(std::max(count - 1, 0)) * spacing; }

} // namespace

void LayoutElement::SetPreferredSize(Vec2 size) {
    if (std::exchange(preferred_, size) != size) Widgets::InvalidateLayout();
}

std::vector<WidgetRect*> LayoutGroup::Items() const {
    std::vector<WidgetRect*> items;
    for (Object* child : object().childrenView()) {
        if (!child->activeSelf()) continue;
        const Ref<LayoutElement> element = child->Get<LayoutElement>();
        WidgetRect* item = child->Get<WidgetRect>();
        if (item && !(element && element->ignoreLayout)) items.push_back(item);
    }
    return items;
}

void LayoutGroup::OnEnable() { Widgets::InvalidateLayout(); }
void LayoutGroup::OnDisable() { Widgets::InvalidateLayout(); }

void LayoutGroup::OnLateFrame() {
    if (arrangedOrder_ == object().childrenView()) return;
    arrangedOrder_ = object().childrenView();
    Widgets::InvalidateLayout();
}

float LinearLayout::PreferredExtent(int axis) const {
    const std::vector<WidgetRect*> items = Items();
    float extent = axis == mainAxis_ ? Gaps(Count(items), spacing) : 0;
    for (const WidgetRect* item : items) {
        const float preferred = item->PreferredExtent(axis);
        extent = axis == mainAxis_ ? extent + preferred : std::max(extent, preferred);
    }
    return extent + padding.total(axis);
}

void LinearLayout::Arrange(int axis) {
    if (axis == mainAxis_) ArrangeAlong();
    else ArrangeAcross();
}

void LinearLayout::ArrangeAlong() {
    struct Demand {
        float extent = 0, flex = 0;
        bool givesWay = false;
    };
    const int axis = mainAxis_;
    const std::vector<WidgetRect*> items = Items();
    std::vector<Demand> demands;
    float free = InnerExtent(axis) - Gaps(Count(items), spacing);
    float totalFlex = 0, yielding = 0;
    for (const WidgetRect* item : items) {
        const std::optional<float> fixed = item->FixedExtent(axis);
        const float flex = FlexOf(*item);
        // A fixed extent comes before flex as the starting size; a flexible item without one
        // starts from 0 and lives off its share alone. Whatever is not fixed may shrink.
        const Demand demand{fixed ? *fixed : flex > 0 ? 0 : item->ContentExtent(axis), flex, !fixed};
        free -= demand.extent;
        totalFlex += flex;
        if (demand.givesWay) yielding += demand.extent;
        demands.push_back(demand);
    }

    // With 100 to fill, a fixed 40 and contents of 50 and 30, `free` is -20 and `yielding` is 80:
    // the two give up a quarter each, down to 37.5 and 22.5, and the fixed one keeps its 40.
    const float shrink = Clamp01(DivideOrZero(-free, yielding));
    const float perFlex = DivideOrZero(std::max(free, 0.0f), totalFlex);
    // Flexible items take up all the spare room, which leaves none for the alignment to shift.
    const float unused = totalFlex > 0 ? 0 : std::max(free, 0.0f);
    // Rows run from the left and columns from the top.
    float along = axis == 0 ? padding.left + unused * alignment.x : padding.top + unused * (1 - alignment.y);
    const float total = rect().Extent(axis);
    for (int i = 0; i < Count(items); ++i) {
        const Demand& demand = demands[i];
        const float extent = demand.extent * (demand.givesWay ? 1 - shrink : 1) + demand.flex * perFlex;
        // `Assign` takes the low edge, so a column counts down: in a height of 200 with 10 of
        // padding at the top, a first item of 30 starts at 160.
        items[i]->Assign(axis, axis == 0 ? along : total - along - extent, extent);
        along += extent + spacing;
    }
}

void LinearLayout::ArrangeAcross() {
    const int axis = 1 - mainAxis_;
    const float room = InnerExtent(axis);
    for (WidgetRect* item : Items()) {
        const std::optional<float> fixed = item->FixedExtent(axis);
        const float extent = fixed ? *fixed : stretch ? room : std::min(room, item->ContentExtent(axis));
        item->Assign(axis, padding.low(axis) + (room - extent) * alignment[axis], extent);
    }
}

void GridLayout::SetCellSize(Vec2 size) {
    if (std::exchange(cellSize_, size) != size) Widgets::InvalidateLayout();
}

int GridLayout::ColumnCount() const {
    if (columns > 0) return columns;
    // The last cell needs no gap after it, so one gap is added to the room: 320 across, with cells
    // of 100 and gaps of 10, gives 330 / 110, which is 3 columns.
    return std::max(FloorToInt(DivideOrZero(InnerExtent(0) + spacing.x, cellSize_.x + spacing.x)), 1);
}

float GridLayout::CellsExtent(int axis, int itemCount) const {
    const int perRow = ColumnCount();
    // Rows are rounded up: 7 items in 3 columns take 3.
    const int cells = axis == 0 ? std::min(perRow, itemCount) : (itemCount + perRow - 1) / perRow;
    return float(cells) * cellSize_[axis] + Gaps(cells, spacing[axis]);
}

float GridLayout::PreferredExtent(int axis) const { return CellsExtent(axis, Count(Items())) + padding.total(axis); }

void GridLayout::Arrange(int axis) {
    const std::vector<WidgetRect*> items = Items();
    const int perRow = ColumnCount();
    const float used = CellsExtent(axis, Count(items));
    const float start = padding.low(axis) + (InnerExtent(axis) - used) * alignment[axis];
    const float step = cellSize_[axis] + spacing[axis];
    for (int i = 0; i < Count(items); ++i) {
        const int column = i % perRow, row = i / perRow;
        // Rows are placed from the top: two of 100 with a gap of 10 use 210, so the first starts
        // at 110 and the second at 0.
        const float offset = axis == 0 ? float(column) * step : used - cellSize_.y - float(row) * step;
        items[i]->Assign(axis, start + offset, cellSize_[axis]);
    }
}

} // namespace bw
