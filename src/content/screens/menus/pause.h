#pragma once

namespace bw {
class Object;
class UIPause;
} // namespace bw

namespace bw::screens {

/// The pause panel of the town's HUD: the latest messages, the coins, and the ways back and out.
UIPause& BuildPausePanel(Object& canvas);

} // namespace bw::screens
