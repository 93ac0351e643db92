#pragma once

#include "engine/scene/component.h"

namespace bw {

class DragableProduct;
class Plot;
class Profile;
class Vehicle;
class VehicleObject;

/// Shows the save system at work on a test level: it makes or loads a company, saves a vehicle, a product and lots
/// into it, and places what the company holds.
class SaveVehicleExample : public Component {
public:
    std::shared_ptr<Profile> profile;
    Ref<VehicleObject> vo;
    Ref<DragableProduct> dp;
    std::string profileID; ///< Empty makes a new company.
    Ref<Vehicle> v;
    RefList<Plot> parcels;

private:
    void OnStart() override;

    void Save();
    void PlaceHoldings();
};

} // namespace bw
