#pragma once

#include "engine/render/texture.h"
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
    /// A picture of its own, smaller than the map screen's, which the camera draws into while the corner map shows.
    /// Without one the camera keeps drawing into the map screen's.
    TexturePtr renderTexture;

    void OnVehicleChange(Ref<Vehicle> vehicle);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnLateFrame() override;

    TexturePtr screenTexture_; ///< The map screen's picture, given back when the corner map hides.
};

} // namespace bw
