#pragma once

#include "engine/core/color.h"
#include "engine/widgets/widget_rect.h"

namespace bw {

class Selectable;

/// Put one on every panel, dialog and popup. While any is enabled, keys and controllers stop working the game, and
/// move a focus among the controls below the one that is drawn last.
class FocusScope : public Widget {
public:
    Ref<Selectable> first; ///< Where the focus starts. Without it, at the first control.

private:
    friend class FocusNavigator;

    void OnEnable() override;
    void OnDisable() override;

    Ref<Selectable> last_; ///< Where the focus was when another scope came on top.
};

/// The control that keys and controllers act on. It wears a ring while one of those is in use.
namespace Focus {

Ref<Selectable> Current();
void Set(Ref<Selectable> control);
/// The scope that was on top as this tick began; empty while the keys work the game.
Ref<FocusScope> Scope();
/// Whether a shortcut may act on this object now: it lies in the top scope, or there is none.
bool Reaches(const Object& object);
/// True while the player uses keys or a controller rather than a pointer.
bool IsNavigating();

Color& RingColor();

} // namespace Focus

} // namespace bw
