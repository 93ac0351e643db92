#pragma once

#include "engine/scene/component.h"

namespace bw {

class UIMap;
class Vehicle;
class WidgetRect;

/// The corner map of the driving screen: the map screen's camera, kept over the driven vehicle and turned with it,
/// and a north arrow that turns to match.
class UISmallMap : public Component {
public:
    /// Metres of orthographic size: one scale for the small map, whichever screen was shown before.
    static constexpr float kCameraSize = 75;

    Ref<UIMap> normalMap;
    Ref<WidgetRect> north;
    Ref<Transform> playerTransform;
    Ref<Transform> renderTextureTransform;

    void OnVehicleChange(Ref<Vehicle> vehicle);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateFrame() override;
};

} // namespace bw
