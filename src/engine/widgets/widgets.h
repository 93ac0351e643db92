#pragma once

#include "engine/core/geometry.h"
#include "engine/core/ref.h"

#include <optional>
#include <string>
#include <vector>

namespace bw {

class Object;
class Overlay;

/// A text or a control that the player can see.
struct VisibleWidget {
    Ref<Object> object;
    std::string path;
    std::string text; ///< Without markup. A control has that of its first text.
    Rect rect;        ///< Pixels from the top left.
    bool control = false;
    bool enabled = true;    ///< False for a control that is not interactable.
    bool cut = false;       ///< A text that does not fit its rectangle even at its smallest size.
    bool offScreen = false; ///< Partly beyond the screen's edge, and not merely scrolled there.
    /// Where a finger reaches the control, from the top left. None when it is covered all over.
    std::optional<Vec2> tapPoint;
};

/// The interface as a whole. Only `Draw` has anything to do with the renderer.
namespace Widgets {

/// The tick's input phase: reads the devices, raises the mapped actions, and works pointers and focus.
void ProcessInput();
/// Lays out whatever has changed. The tick does this at its end; call it to read a new size sooner.
void UpdateLayout();
void InvalidateLayout();
/// Appends every canvas, back to front.
void Draw(Overlay& overlay);

/// The object of the topmost graphic that takes pointers at a pixel, counted from the bottom left.
Ref<Object> HitTest(Vec2 pixel);
/// In drawing order.
std::vector<VisibleWidget> ListVisible();

} // namespace Widgets

} // namespace bw
