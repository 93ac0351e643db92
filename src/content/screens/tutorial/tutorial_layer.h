#pragma once

namespace bw {
class Scene;
} // namespace bw

namespace bw::screens {

/// The tutorial's part of the level: its overlay, on a canvas of its own in front of the HUD's, and its markers with
/// the area at the bus station's pit. Define it before the level's start-up, whose tutorial looks for the overlay.
void BuildTutorialLayer(Scene& scene);

} // namespace bw::screens
