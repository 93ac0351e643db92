#pragma once

#include "engine/scene/component.h"

namespace bw {

class Vehicle;
class VehicleObject;

/// A row of the shop panel's list of vehicles.
struct VehicleObjectData {
    int count = 0;
    std::string objectName;
    Ref<VehicleObject> objectData;
};

/// The vehicles that are placed under the object "VehiclesManager".
class VehiclesManager : public Component {
public:
    enum class SpawnPoints { GARAGE = 0, DEALER = 1 };

    static Ref<VehiclesManager> Instance();

    RefList<Vehicle> vehicles;
    std::vector<VehicleObjectData> vehiclesDataList;

    /// Wraps round. After a vehicle that is not listed comes the first.
    Ref<Vehicle> GetNextVehicle(Ref<Vehicle> current = {}) const;
    bool HasVehicle(Ref<VehicleObject> asset) const;
    // The session restores and saves every vehicle, these included.
    void Load(int /*slot*/) {}
    void Save(int /*slot*/) {}

private:
    void OnStart() override;
};

} // namespace bw
