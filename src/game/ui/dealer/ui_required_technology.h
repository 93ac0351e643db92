#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "game/construction/catalogue/vehicle_object.h"

namespace bw {

class Image;
class Text;
class VehicleType;

/// One vehicle that a project needs: its category and least level, whether the company owns one, and a way to the
/// dealer when it does not.
class UIRequiredTechnology : public Component {
public:
    /// Construction yellow, for a need that the fleet meets.
    static constexpr Color kPossessColor{1, 0.8039216f, 0.023529412f, 1};

    Ref<VehicleType> vehicleType;
    VehicleObject::VehicleLevel vehicleLevel = VehicleObject::VehicleLevel::NONE;
    Color possessColor = kPossessColor;
    Color notPossessColor = kWhite;
    Ref<Text> vehicleCategoryName;
    RefList<Object> dots;
    Ref<Image> icon;
    Ref<Object> storeIcon;
    bool possess = false; ///< The result of the last `Build`; the project panels gate their build button by it.

    void Build();
    /// Opens the dealer at a vehicle that would meet the need; nothing when the need is met.
    void OpenDealer(std::string_view panelId);

private:
    std::string Caption() const;
    bool FleetMeetsNeed() const;
};

} // namespace bw
