#pragma once

#include "content/screens/kit/theme.h"
#include "engine/widgets/canvas.h"
#include "engine/widgets/graphics/image.h"
#include "engine/widgets/layout/layout_group.h"
#include "game/ui/widgets/ui_text.h"

// The screen kit's surfaces, layouts and texts. A screen reads like this:
//
//     Image& card = Panel({page.body, "Card"});
//     card.rect().Pin(anchor::kCenter, {}, {480, 0}).FitContent(false, true);
//     Column(card, theme::kM, Insets::All(theme::kL));
//     Label({card, "Title"}, "NEW_COMPANY", theme::kTitle);
//     HorizontalLayout& buttons = Row({card, "Buttons"});
//     Grow(TextButton({buttons, "Create"}, "CREATE", Look::Primary)).onClick.authored.Add(&panel, &Panel::Create);
//
// In a row or a column, a child takes the size that `rect().SetSize` gives it. Without one it is as long as its content
// and as broad as the group. Elsewhere, place it with `rect().Pin`, `Fill` or `Span`.
namespace bw::screens {

/// Where a builder puts what it makes: `{parent, "Name"}` for a new child, or an object or widget alone to add to that.
class Slot {
public:
    Slot(Object& self);
    Slot(const Component& self) : Slot(self.object()) {}
    Slot(Object& parent, std::string name) : Slot(parent.Child(std::move(name))) {}
    Slot(const Component& parent, std::string name) : Slot(parent.object(), std::move(name)) {}

    Object& object() const { return rect_.object(); }
    WidgetRect& rect() const { return rect_; }

private:
    WidgetRect& rect_;
};

/// Makes a scene's root the canvas.
Canvas& AddCanvas(Object& root, int sortOrder = 0);

/// A bare rectangle.
inline WidgetRect& Box(Slot slot) { return slot.rect(); }
/// A bare rectangle that covers its parent, whatever layout that has.
WidgetRect& Cover(Slot slot, Insets insets = {});
/// A rounded surface, which stops pointers.
Image& Panel(Slot slot, Color color = theme::kPanel, float radius = theme::kPanelRadius);
/// A plain surface that covers its parent, and stops pointers.
Image& Backdrop(Slot slot, Color color = theme::kBackground);
/// A rim around its parent.
Image& Outline(Slot slot, Color color = theme::kLine, float radius = theme::kControlRadius, float thickness = 2);
/// A thin line across a column.
Image& Divider(Slot slot);
/// Lets pointers through. The sprite may be filled in later.
Image& Picture(Slot slot, Ref<Sprite> sprite, Vec2 size, Color color = kWhite);
/// By its name in the icon font.
Image& Icon(Slot slot, std::string_view name, float size = theme::kIconSize, Color color = theme::kInk);

VerticalLayout& Column(Slot slot, float spacing = theme::kM, Insets padding = {});
/// Centres its children vertically.
HorizontalLayout& Row(Slot slot, float spacing = theme::kM, Insets padding = {});
GridLayout& Grid(Slot slot, Vec2 cellSize, int columns = 0, float spacing = theme::kM);

/// Gives a child of a row or column a share of the room that the others leave.
template <class W>
W& Grow(W& widget, float share = 1) {
    widget.object().template GetOrAdd<LayoutElement>().flexible = share;
    return widget;
}
/// Takes a child out of its parent's layout, to be placed by its anchors.
template <class W>
W& Floating(W& widget) {
    widget.object().template GetOrAdd<LayoutElement>().ignoreLayout = true;
    return widget;
}
/// Empty room that pushes its neighbours apart.
inline void Spacer(const Component& parent) { Grow(Box({parent, "Spacer"})); }

/// A term's translation, which follows the language.
UIText& Label(Slot slot, std::string term, TextStyle style = theme::kBody, Color color = theme::kInk);
/// A text that a rule fills in.
UIText& Value(Slot slot, TextStyle style = theme::kBody, Color color = theme::kInk, std::string text = {});
/// A row of a coin and its child "Amount", which it answers.
UIText& CoinAmount(Slot slot, TextStyle style = theme::kHeading, Color color = theme::kInk);

} // namespace bw::screens
