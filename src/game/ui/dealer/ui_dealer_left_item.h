#pragma once

#include "game/ui/widgets/ui_left_item.h"

namespace bw {

class Image;
class VehicleObject;

/// A small row of the dealer's side list: the vehicle's icon, marked once the company owns it and while it is the one
/// picked. The scene places one for each vehicle.
class UIDealerLeftItem : public UILeftItem {
public:
    Ref<VehicleObject> vehicleObject;
    Ref<Image> vehicleIcon;
    Ref<Object> possess;

    void Build();
    void VehicleBought() { Build(); }
    void ItemSelected(Ref<VehicleObject> picked) { SetStatus(picked == vehicleObject); }
    void SetStatus(bool value) override;
    /// Tells every side row which vehicle is picked.
    void Click();

private:
    void OnEnable() override;
};

} // namespace bw
