#pragma once

#include "content/screens/kit/basics.h"
#include "engine/widgets/controls/input_field.h"
#include "engine/widgets/controls/scroll_view.h"
#include "engine/widgets/controls/slider.h"
#include "game/ui/widgets/row_parts.h"
#include "game/ui/widgets/ui_button.h"
#include "game/ui/widgets/ui_progress_circle.h"

// The screen kit's controls. Each is at least `theme::kTouchSize` high.
namespace bw::screens {

enum class Look {
    Primary,   ///< Yellow: the one main action of a screen.
    Secondary, ///< Slate.
    Quiet,     ///< Barely a surface.
    Danger,
    Glass, ///< Over the game.
};

/// The colour of text and icons on a button of that look.
Color InkOf(Look look);

/// A button with only its child "Background", to be filled with anything.
UIButton& BlankButton(Slot slot, Look look = Look::Secondary, float radius = theme::kControlRadius);
/// A row of "Icon", if one is named, and "Label". With no term, a rule fills the label in.
UIButton& TextButton(Slot slot, std::string term, Look look = Look::Secondary, std::string_view icon = {});
UIButton& IconButton(Slot slot, std::string_view icon, Look look = Look::Secondary, float side = theme::kTouchSize);
/// A text button that ends in a coin and a price. The button is on the same object.
UIButtonData& PriceButton(Slot slot, std::string term, Look look = Look::Primary);

/// A card that is outlined in yellow while it is on, to be filled with anything: a row of a list, an avatar.
UIToggle& ToggleCard(Slot slot, Ref<ToggleGroup> group = {}, Color color = theme::kCard);
/// One of a few worded choices, with the child "Label". With no term, a rule fills that in.
UIToggle& Choice(Slot slot, std::string term, Ref<ToggleGroup> group = {});
/// An on-off switch, 72 wide.
UIToggle& Switch(Slot slot);

Slider& SliderBar(Slot slot);
InputField& TextField(Slot slot, std::string placeholderTerm = {});

/// Answers the bar's filled part: set its `fillAmount`.
Image& ProgressBar(Slot slot, float height = 8, Color color = theme::kAccent);
/// The same, for a rule that wants a slider.
Slider& ProgressSlider(Slot slot, float height = 8, Color color = theme::kAccent);
/// Its first image is the filled part.
UIProgressCircle& ProgressRing(Slot slot, float diameter, Color color = theme::kAccent);

/// A list that scrolls up and down. Its `content` is a column that grows with its rows.
ScrollView& ScrollList(Slot slot, float spacing = theme::kS);
/// The same from side to side, with a row.
ScrollView& ScrollStrip(Slot slot, float spacing = theme::kS);
/// Give each child of its `content` this size.
PagedView& Pages(Slot slot, Vec2 pageSize);

/// A cap with the key or controller button of an entry of the bindings file, while that device is in use.
WidgetRect& KeyCap(Slot slot, std::string action);
/// Lets that entry click a button or a toggle, and hangs its cap on a point of the control's edge.
void Shortcut(Selectable& control, std::string action, Vec2 capAt = anchor::kBottom);

} // namespace bw::screens
