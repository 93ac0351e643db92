#pragma once

namespace bw {
class Object;
class TutorialUI;
} // namespace bw

namespace bw::screens {

/// The tutorial's overlay on `canvas`: the object "Tutorial 1", which stays active, with its page box and the list of
/// chapters to replay. Build it before the level's tutorial starts, and keep it in front of the panels.
TutorialUI& BuildTutorialOverlay(Object& canvas);

} // namespace bw::screens
