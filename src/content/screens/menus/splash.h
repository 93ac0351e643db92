#pragma once

namespace bw {
class Object;
} // namespace bw

namespace bw::screens {

/// The game's name on the first screen, while the services wake.
void BuildSplash(Object& canvas);
/// The loading screen of the level: what is loaded, a bar and a percentage. Wires the `PreGame` on `canvas`.
void BuildLoading(Object& canvas);

} // namespace bw::screens
