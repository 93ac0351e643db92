#pragma once

#include "content/screens/kit/controls.h"
#include "engine/widgets/focus.h"

// The screen kit's frames. Each covers its parent, stops pointers, and takes the keys while it is active.
namespace bw::screens {

/// A full-screen panel: a header with a back button and a title, over a body.
struct Page {
    Object& root;
    FocusScope& focus;
    HorizontalLayout& header; ///< What is added goes to its right end.
    UIButton& back;           ///< Not wired. The action "Back" clicks it.
    UIText& title;
    WidgetRect& body; ///< Inside the margins.
};

/// With no term, a rule fills the title in. A see-through colour leaves a 3D view behind it visible.
Page FullPage(Slot slot, std::string titleTerm, Color background = theme::kBackground);
/// Wires a page's back button for a panel of the scene's panel manager: to the panel before, or to the game.
void GoesBack(UIButton& back);

/// A card in the middle of a dimmed screen, as high as what is put into it.
struct Dialog {
    Object& root;
    FocusScope& focus;
    VerticalLayout& card;
};

Dialog DialogFrame(Slot slot, float width = 560);

/// A row of a list: a card of that height, with a line inside its margins for the row's content.
HorizontalLayout& ListRowFrame(Object& root, float height);

/// Gives a panel the animator that `ScreenManager` works: it fades with the bool "Open", takes no input while it
/// closes, and ends in the state "Closed".
void AnimateOpening(Object& panel);

} // namespace bw::screens
