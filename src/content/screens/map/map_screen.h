#pragma once

#include "content/screens/kit/basics.h"

namespace bw {
class Camera;
class MapNavigation;
class UIMap;
class UISmallMap;
} // namespace bw

// The map: its camera over the town, its screen with the list of icons, the corner map of the driving screen and the
// route to the tracked site.
namespace bw::screens {

/// The playable part of the town, which the map covers, in metres.
inline constexpr float kTownMinX = 3980, kTownMaxX = 5640, kTownMinZ = 1877, kTownMaxZ = 3530;
/// Above the highest icon and below the reach of a tap's ray.
inline constexpr float kMapCameraHeight = 600;
/// Canvas units of each side of the corner map.
inline constexpr float kSmallMapSide = 200;

/// The camera "MapCamera", which draws the map's layer and the ground into a square texture.
Camera& BuildMapCamera(Object& root);
/// The screen "Map", closed, for the scene's `ScreenManager` to open.
UIMap& BuildMapScreen(Slot slot, Camera& mapCamera);
/// The corner map of the driving screen, which the map screen hides while it is open.
UISmallMap& BuildSmallMap(Slot slot, UIMap& map);
/// The route's keeper, with the indicator that shows while a route is sought.
MapNavigation& BuildMapNavigation(Object& root, Slot indicator);

/// Gives the screen a row template for each kind of icon.
void MapRowTemplates(UIMap& map);

} // namespace bw::screens
