#pragma once

#include "engine/scene/layer.h"

/// The game's layers. `DefineLayers` gives them their names, and says which of them collide.
namespace bw::layers {

inline constexpr Layer kDefault = kDefaultLayer;
inline constexpr Layer kIgnoreRaycast = kIgnoreRaycastLayer;
inline constexpr Layer kWater{4};
inline constexpr Layer kUI{5};
inline constexpr Layer kGround{8};   ///< Roads and terrain.
inline constexpr Layer kBuilding{9}; ///< Sites: their pits and what stands on them.
inline constexpr Layer kVehicle{10};
inline constexpr Layer kWheel{11};
inline constexpr Layer kWorkingWheels{12};
inline constexpr Layer kFakeWheelCollider{13};
inline constexpr Layer kWheelColiderIgnore{14};
inline constexpr Layer kTrailer{15};
inline constexpr Layer kProduct{16};
inline constexpr Layer kTool{17};
inline constexpr Layer kTraffic{18};
inline constexpr Layer kInvisible{19};
inline constexpr Layer kMap{20};
inline constexpr Layer kModelViewer{21};
inline constexpr Layer kDiggingTool{22};     ///< A tool's colliders while they pass through the soil.
inline constexpr Layer kTutorialVehicle{23}; ///< What a tutorial's trigger area sees.
/// A machine's solid at the height of the traffic's rays: it meets only the town's cars.
inline constexpr Layer kTrafficOutline{29};

// Scenery, by the distance at which the camera stops drawing it.
inline constexpr Layer kVerySmallObjects{24};
inline constexpr Layer kSmallObjects{25};
inline constexpr Layer kMediumObjects{26};
inline constexpr Layer kBigObjects{27};
inline constexpr Layer kTree{28};

} // namespace bw::layers

namespace bw {

void DefineLayers();

} // namespace bw
