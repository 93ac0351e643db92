#pragma once

#include "engine/render/texture.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace bw {

/// Draws the world from its object, looking along +z. Screen points are pixels from the bottom left corner.
class Camera : public Component {
public:
    static constexpr std::string_view kMainTag = "MainCamera";

    enum class Background {
        Sky,
        Color,
        None, ///< Draws over what is there, and only as part of another camera's `stack`.
    };

    float fieldOfView = 60; ///< Degrees, from bottom to top.
    float nearClip = 0.3f;
    float farClip = 2500;
    bool orthographic = false;
    float orthographicSize = 5; ///< Half the height, in metres.
    LayerMask cullingMask = LayerMask::All();
    std::array<float, Layer::kCount> layerCullDistances{}; ///< Metres; 0 is no limit.
    Background background = Background::Sky;
    Color backgroundColor = kBlack; ///< With alpha 0, a `target` is clear around what is drawn.
    bool drawsShadows = true;
    bool drawsFog = true;
    bool postProcessing = false; ///< A little more contrast, and darker corners.
    float depth = 0;             ///< Cameras draw in rising order of it.
    /// Drawn into in place of the screen, whenever the overlay shows that texture.
    TexturePtr target;
    RefList<Camera> stack; ///< Drawn over this camera's picture, in order.

    /// The first active and enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();
    /// The active and enabled ones, in the order in which they became so.
    static const RefList<Camera>& All();

    /// Of the target, or else of the screen.
    Vec2 pixelSize() const;
    float aspect() const;
    View view() const;

    /// z is the depth in metres, negative behind the camera.
    Vec3 WorldToViewportPoint(Vec3 point) const { return view().ToViewport(point); }
    Vec3 WorldToScreenPoint(Vec3 point) const;
    Vec3 ViewportToWorldPoint(Vec3 point) const { return view().FromViewport(point); }
    Vec3 ScreenToWorldPoint(Vec3 point) const;
    /// From the near plane.
    Ray ViewportPointToRay(Vec2 point) const;
    Ray ScreenPointToRay(Vec2 point) const;

    // Frustum tests, which answer whether or not pictures are drawn.
    bool Sees(Vec3 center, float radius = 0) const { return Frustum(view()).Touches(center, radius); }
    bool Sees(const Bounds& box) const { return Frustum(view()).Touches(box); }

private:
    void OnEnable() override;
    void OnDisable() override;
    bool WakesFirst() const override { return true; }
};

} // namespace bw
