#pragma once

namespace bw {
class MenuScenery;
class Scene;

/// The picture behind the first screen, the menus and the loading screen: a corner of the town on a sunny afternoon,
/// where the company's excavator loads a dump truck on a lot across the street from finished houses. It is a picture,
/// not a place: nothing in it moves but the clouds, and no rule of the game runs in it. It is built into the scene
/// unless it stands already, kept from an earlier screen.
MenuScenery& ShowMenuBackdrop(Scene& scene);

} // namespace bw
