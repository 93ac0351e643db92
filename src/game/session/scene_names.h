#pragma once

#include <string_view>

namespace bw::SceneNames {

inline constexpr std::string_view kBoot = "Boot";
inline constexpr std::string_view kPreMenu = "PreMenu"; ///< Makes the session and the services.
inline constexpr std::string_view kMenu = "Menu";
inline constexpr std::string_view kPreGame = "PreGame"; ///< Shows the level's loading.
inline constexpr std::string_view kLevel = "Game_final";
inline constexpr std::string_view kExtraObjects = "DodatkoweObjekty"; ///< Is there before the world is restored.
inline constexpr std::string_view kProps = "Props"; ///< Decoration: comes later, and not at the lowest quality.
inline constexpr std::string_view kHud = "GameHUD";

} // namespace bw::SceneNames
