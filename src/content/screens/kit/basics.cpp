/*
 * Makes the canvas and the plain graphics, layouts and texts that the kit's controls are built
 * from. Each builder adds its component to the object in its Slot and answers a reference to what
 * it made, so that the caller can go on setting it up. Those that stretch over a parent go through
 * Cover, which also takes them out of that parent's layout.
 */
#include "content/screens/kit/basics.h"

#include "engine/widgets/focus.h"
#include "game/layers.h"

namespace bw::screens {

// Takes the rect that is already there, so an object can be wrapped in a Slot again and again, as
// when TextButton puts both a button and a row on one object.
Slot::Slot(Object& self) : rect_(self.GetOrAdd<WidgetRect>()) {}

Canvas& AddCanvas(Object& root, int sortOrder) {
    Focus::RingColor() = theme::kInk;
    Canvas& canvas = Slot(root.OnLayer(layers::kUI)).object().Add<Canvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
}

WidgetRect& Cover(Slot slot, Insets insets) { return Floating(slot.rect()).Fill(insets); }

Image& Panel(Slot slot, Color color, float radius) { return slot.object().Add<Image>(Sprite::Rounded(radius), color); }

Image& Backdrop(Slot slot, Color color) { return Cover(slot).object().Add<Image>(nullptr, color); }

// The rim lies over all of its parent, so it lets pointers through to what is beneath.
Image& Outline(Slot slot, Color color, float radius, float thickness) {
    Image& rim = Cover(slot).object().Add<Image>(Sprite::Rounded(radius, thickness), color);
    rim.takesPointers = false;
    return rim;
}

Image& Divider(Slot slot) { return Picture(slot, nullptr, {0, 1}, theme::kLine); }

Image& Picture(Slot slot, Ref<Sprite> sprite, Vec2 size, Color color) {
    slot.rect().SetSize(size);
    Image& image = slot.object().Add<Image>(sprite, color);
    image.takesPointers = false;
    return image;
}

Image& Icon(Slot slot, std::string_view name, float size, Color color) {
    return Picture(slot, Sprite::Icon(name), {size, size}, color);
}

VerticalLayout& Column(Slot slot, float spacing, Insets padding) {
    auto& column = slot.object().Add<VerticalLayout>();
    column.spacing = spacing;
    column.padding = padding;
    return column;
}

HorizontalLayout& Row(Slot slot, float spacing, Insets padding) {
    auto& row = slot.object().Add<HorizontalLayout>();
    row.spacing = spacing;
    row.padding = padding;
    row.alignment = anchor::kLeft;
    return row;
}

GridLayout& Grid(Slot slot, Vec2 cellSize, int columns, float spacing) {
    auto& grid = slot.object().Add<GridLayout>();
    grid.SetCellSize(cellSize);
    grid.columns = columns;
    grid.spacing = {spacing, spacing};
    return grid;
}

UIText& Value(Slot slot, TextStyle style, Color color, std::string text) {
    return slot.object().Add<UIText>(std::move(text), style, color);
}

UIText& CoinAmount(Slot slot, TextStyle style, Color color) {
    HorizontalLayout& row = Row(slot, theme::kS);
    // The coin grows with the text: a style of size 20 gets a coin of 24 by 24.
    const float side = style.size * 1.2f;
    Picture({row, "Coin"}, Sprite::Pictogram("coin"), {side, side});
    return Value({row, "Amount"}, theme::OneLine(style), color, "0");
}

} // namespace bw::screens
