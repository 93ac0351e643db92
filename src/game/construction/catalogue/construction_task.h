#pragma once

#include "game/construction/catalogue/plot_object.h"
#include "game/construction/catalogue/vehicle_object.h"

namespace bw {

class Product;
class ProductsStore;

/// Help for one kind of step, which each company is shown once.
class TutorialObject : public Asset {
public:
    struct TutorialScreen {
        int num = 0;
        std::string headerText;
        std::string descriptionText;
        std::string image;
        std::string page;
    };

    std::string tutorialName; ///< The key in the company's record.
    std::vector<TutorialScreen> screens;

    bool isDone() const;
    void SetDone(bool done) const;
};

/// One step of a project.
class ConstructionTask : public Asset {
public:
    struct RequiredVehicleType {
        Ref<VehicleType> vehicleType;
        VehicleObject::VehicleLevel vehicleLevel = VehicleObject::VehicleLevel::LOW; ///< The least that will do.
    };

    std::string taskName; ///< Forms the terms "CONSTRUCTION_TASK_…".
    std::string taskNameOverride;
    std::string taskDescription;
    std::vector<RequiredVehicleType> requiredVehicleTypes;
    std::vector<RequiredVehicleType> optionalVehicleTypes;                 ///< These may work on the step too.
    PlotObject::ParcelType activePlotTypes = PlotObject::ParcelType::None; ///< On other soils the step is left out.
    Ref<TutorialObject> tutorial;

    /// Progress belongs to a site, never to the catalogue.
    bool IsCompleted() const { return false; }
};

/// It lives under "ConstructionTasks/Building/".
class ConstructionWorkTask : public ConstructionTask {};

/// It lives under "ConstructionTasks/Delivery/".
class ConstructionDeliveryTask : public ConstructionTask {
public:
    RefList<Product> products;
    Ref<ProductsStore> productSource;
};

/// Steps that share a price. Its `name` forms the term "PHASE_…".
class ConstructionPhase : public Asset {
public:
    std::string taskNameOverride;
    std::string description;
    RefList<ConstructionTask> tasks;
    float price = 100; ///< Coins that each of its steps pays.
    bool ignoreTerrainRequirements = false;
};

} // namespace bw
