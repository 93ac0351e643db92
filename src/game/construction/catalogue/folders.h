#pragma once

#include "engine/scene/resources.h"

/// Where the catalogue's assets live. Saves hold only their names, so a name is unique across a folder and its
/// special or delivery counterpart.
namespace bw::Folders {

inline constexpr std::string_view kVehicles = "Vehicles/";
inline constexpr std::string_view kVehicleTypes = "VehicleTypes/";
inline constexpr std::string_view kTools = "Tools/";
inline constexpr std::string_view kProducts = "Products/";
inline constexpr std::string_view kStores = "Stores/";
inline constexpr std::string_view kPlots = "Plots/";
inline constexpr std::string_view kSpecialPlots = "Plots/Special/";
inline constexpr std::string_view kDistricts = "Districts/";
inline constexpr std::string_view kWorkTasks = "ConstructionTasks/Building/";
inline constexpr std::string_view kDeliveryTasks = "ConstructionTasks/Delivery/";
inline constexpr std::string_view kPhases = "ConstructionPhases/";
inline constexpr std::string_view kProjects = "BuildingProjects/";
inline constexpr std::string_view kSpecialProjects = "BuildingProjects/Special/";
inline constexpr std::string_view kQuestProjects = "QuestProjects/";
inline constexpr std::string_view kLandmarks = "Landmarks/";
inline constexpr std::string_view kTutorials = "Tutorials/";
inline constexpr std::string_view kNotifications = "Notifications/";

/// The asset of that name in the first of the folders that has one.
template <class T, class... Rest>
Ref<T> Find(std::string_view name, std::string_view folder, Rest... otherFolders) {
    const Ref<T> asset = Resources::Load<T>(std::string(folder).append(name));
    if constexpr (sizeof...(Rest) > 0)
        if (!asset) return Find<T>(name, otherFolders...);
    return asset;
}

} // namespace bw::Folders
