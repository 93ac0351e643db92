#pragma once

namespace bw {
class HorizontalLayout;
class Object;
class UIPause;
} // namespace bw

namespace bw::screens {

struct PausePanel {
    UIPause& panel;
    HorizontalLayout& links; ///< Above the messages, for the ways on to other panels.
};

/// The pause panel of the town's HUD: the latest messages, the coins, and the ways back and out.
PausePanel BuildPausePanel(Object& canvas);

} // namespace bw::screens
