#pragma once

#include "engine/widgets/widget_rect.h"

namespace bw {

/// Tells the parent's layout group how to size this object. A negative size leaves that axis alone.
class LayoutElement : public Widget {
public:
    float flexible = 0;        ///< Above 0: its share of the room that the others leave along the group's axis.
    bool ignoreLayout = false; ///< It keeps its own anchors.

    Vec2 preferredSize() const { return preferred_; }
    float preferredWidth() const { return preferred_.x; }
    float preferredHeight() const { return preferred_.y; }
    void SetPreferredWidth(float width) { SetPreferredSize({width, preferred_.y}); }
    void SetPreferredHeight(float height) { SetPreferredSize({preferred_.x, height}); }
    void SetPreferredSize(Vec2 size);

private:
    Vec2 preferred_{-1, -1};
};

/// Places its active children. After changing a field of a live group, call `Widgets::InvalidateLayout`.
class LayoutGroup : public Widget, public ContentSize {
public:
    Insets padding;
    Vec2 alignment = anchor::kTopLeft; ///< Where the children go in room that they do not fill.

    virtual void Arrange(int axis) = 0;

protected:
    std::vector<WidgetRect*> Items() const;
    float InnerExtent(int axis) const { return rect().Extent(axis) - padding.total(axis); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    std::vector<Object*> arrangedOrder_; ///< Only ever compared: nothing reports a change of sibling order.
};

/// A row or a column. Where it is too short, the children that are sized by their content give way.
class LinearLayout : public LayoutGroup {
public:
    float spacing = 0;
    bool stretch = true; ///< Children without a size of their own fill the group across its axis.

    float PreferredExtent(int axis) const override;
    void Arrange(int axis) override;

protected:
    explicit LinearLayout(int mainAxis) : mainAxis_(mainAxis) {}

private:
    void ArrangeAlong();
    void ArrangeAcross();

    int mainAxis_;
};

class HorizontalLayout : public LinearLayout {
public:
    HorizontalLayout() : LinearLayout(0) {}
};

class VerticalLayout : public LinearLayout {
public:
    VerticalLayout() : LinearLayout(1) {}
};

/// Equal cells, row by row from the top.
class GridLayout : public LayoutGroup {
public:
    Vec2 spacing;
    int columns = 0; ///< 0 for as many as fit.

    Vec2 cellSize() const { return cellSize_; }
    void SetCellSize(Vec2 size);

    float PreferredExtent(int axis) const override;
    void Arrange(int axis) override;

private:
    int ColumnCount() const;
    float CellsExtent(int axis, int itemCount) const;

    Vec2 cellSize_{100, 100};
};

} // namespace bw
