/*
 * Draws the small key sign for an input action and, for a control's shortcut, adds the component
 * that ties the control to that same action.
 */
#include "content/screens/kit/controls.h"
#include "game/ui/widgets/button_extensions.h"
#include "game/ui/widgets/key_hint.h"

namespace bw::screens {

using namespace theme;

WidgetRect& KeyCap(Slot slot, std::string action) {
    constexpr float kCapSize = 24;
    Floating(slot.rect()).SetSize({kCapSize, kCapSize});
    Image& cap = Picture({slot.object(), "Cap"}, Sprite::Rounded(6), {0, kCapSize}, kInk);
    cap.rect().FitContent(true, false);
    Row(cap, 0, Insets::Symmetric(6, 0));
    auto& hint = slot.object().Add<KeyHint>();
    hint.actionName = std::move(action);
    hint.cap = cap.object().Hidden();
    hint.label = Value({cap, "Key"}, OneLine({.size = 16, .weight = FontWeight::SemiBold}), kOnAccent);
    return slot.rect();
}

void Shortcut(Selectable& control, std::string action, Vec2 capAt) {
    // Takes a copy, because the next line moves the string away; in the other order this would get
    // a moved-from action.
    control.object().Add<UIInputButton>(action);
    KeyCap({control, "KeyHint"}, std::move(action)).SetAnchors(capAt, capAt);
}

} // namespace bw::screens
