#pragma once

#include "game/hud/map/rows/map_item.h"

namespace bw {

/// The row of a vehicle, from which the player can get into it.
class MapItemVehicle : public MapItem {
public:
    Ref<Object> fuelContainer, cargoContainer;
    Ref<Text> cargoValue;
    Ref<Button> enterButton;
    Ref<Text> enterButtonLabel;
    Ref<LayoutElement> detailsInfo;

    void Build() override;
    void EnterVehicle();
    void VehicleChanged() { Build(); }

private:
    void OnCreate() override;
    void OnEnable() override;
};

} // namespace bw
