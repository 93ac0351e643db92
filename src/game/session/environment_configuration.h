#pragma once

#include "engine/core/color.h"
#include "engine/core/ref.h"

#include <memory>
#include <string>

namespace bw {

class Texture;
class VehicleObject;

/// The game's global numbers and links. The session holds the one that is in use.
struct EnvironmentConfiguration {
    bool testProfile = false; ///< In a development build, begin with a rich company.
    int startCoinsValue = 0;
    Ref<VehicleObject> firstVehicle; ///< What a new game starts in.

    float buildingCompletionBonusPercent = 1.1f; ///< A factor on the profit that a contract shows.
    int vehicleDeliveryPrice = 100;
    int craneDeliveryPrice = 500;
    float heapPenaltyMultiplier = 5; ///< Coins for each unit of dirt that is left on a site.
    float traveledDistanceMultiplier = 1;
    int facebookLoginRewerd = 5000; ///< Coins for every company, on the device's first sign-in.

    std::string deliveryMessage = "{0,0} delivered to {1,0}";
    float fadeInOutSpeed = 1; ///< Seconds that a screen fade takes.
    Color unsnappedObjectColor = kWhite;
    Color snappTargetObjectColor{0, 1, 0, 1};
    Color targetObjectColor = Color::Bytes(255, 235, 4);
    std::shared_ptr<Texture> buildingTexture; ///< Its anti-aliasing follows the graphics quality.

    // An empty link opens nothing.

    std::string devPageUrl;
    std::string devSupportEmail;
    std::string homepage;
    std::string fbFanpageUrl;
    std::string quellorPolicy;

    /// The session's; without a session, the defaults.
    static const EnvironmentConfiguration& Current();

    static std::string GetDocumentsDirectoryPath();
    static std::string GetDataDirectoryPath() { return GetDocumentsDirectoryPath(); }
    static std::string GetProfilesDirectory() { return GetDocumentsDirectoryPath() + "/profiles/"; }
    /// Makes the data folders. Throws when it cannot.
    static void CheckEnvironment();

    bool IsTestProfile() const;
    void CheckTestProfile() const;
};

} // namespace bw
