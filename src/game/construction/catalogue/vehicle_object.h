#pragma once

#include "game/construction/catalogue/inapp.h"
#include "game/vehicles/cameras/camera_orbit_settings.h"
#include "game/vehicles/vehicle_type.h"

namespace bw {

/// A model of vehicle. It lives under "Vehicles/".
class VehicleObject : public Inapp {
public:
    enum class VehicleLevel { NONE = 0, LOW = 1, MEDIUM = 2, HIGH = 3 };
    struct SpecsData {
        std::string specName;
        std::string specValue;
    };

    static constexpr std::string_view kTemplateFolder = "Vehicles/VehiclePrefabs/Vehicles/";
    static constexpr std::string_view kPartsFolder = "Vehicles/VehiclePrefabs/Vehicles/VehiclesParts/";
    static constexpr std::string_view kModelFolder = "Vehicles/UiModels/";

    std::string vehicleName; ///< Forms the terms "VEHICLE_…".
    std::string vehicleDescription;
    std::string vehicleShortDescription;
    std::string iconAtlasName;
    std::string iconName;
    int requiredExp = 300; ///< Experience points.
    Ref<VehicleType> vehicleType;
    VehicleLevel vehicleLevel = VehicleLevel::LOW;
    std::vector<SpecsData> specs;
    std::string templateName;
    std::string modelPath;
    std::string parts; ///< What is left at the base when the vehicle is taken out of the world.
    CameraOrbitSettings orbitSettings;

    // Each is empty when its name resolves to nothing.

    Template GetTemplate() const;
    Template GetPartModel() const;
    /// The dealer's preview.
    Template GetModel() const;

    std::unique_ptr<Inapp> Clone() const override { return std::make_unique<VehicleObject>(*this); }
};

/// The vehicles that the dealer sells, in the order in which it shows them.
class VehiclesList : public Asset {
public:
    static constexpr std::string_view kPath = "VehiclesList";

    RefList<VehicleObject> dealerVehicles;
};

/// An exchangeable tool. It lives under "Tools/".
class ToolObject : public Asset {
public:
    Vec3 connectionOffset; ///< The tool's share of its local position on the carrier.
    RefList<VehicleObject> connectableVehicles;
    std::string templatePath; ///< A whole resource path.
};

} // namespace bw
