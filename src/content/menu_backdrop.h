#pragma once

namespace bw {
class Scene;

/// The scene behind the first screen and the menus: a corner of the town on a sunny afternoon, where the company's
/// excavator loads a dump truck on a lot across the street from finished houses. It is a picture, not a place: nothing
/// in it moves but the clouds, and no rule of the game runs in it.
void BuildMenuBackdrop(Scene& scene);

} // namespace bw
