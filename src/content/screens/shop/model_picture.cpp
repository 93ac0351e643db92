/*
 * Supplies the two things a model viewer needs besides its panel: a camera template that draws
 * into a given texture, and a marker child on the model at the point to look at.
 */
#include "content/screens/shop/model_picture.h"

#include "engine/render/camera.h"
#include "game/layers.h"
#include "game/ui/widgets/model_viewer_camera_position.h"

namespace bw::screens {
namespace {

constexpr float kModelFieldOfView = 35; ///< Degrees.

} // namespace

Template ModelPictureCamera(std::string name, const TexturePtr& picture) {
    // The texture pointer is captured by value, so the builder still has it after the caller's
    // reference is gone.
    return Template(std::move(name), [picture](Object& root) {
        auto& camera = root.Add<Camera>();
        camera.cullingMask = layers::kModelViewer;
        camera.target = picture;
        camera.fieldOfView = kModelFieldOfView;
        camera.background = Camera::Background::Color;
        camera.backgroundColor = kClear;
        camera.drawsShadows = false;
        camera.drawsFog = false;
    });
}

void MarkViewingPoint(Object& model, const Bounds& shape) {
    model.Child("ModelViewerCameraPosition").At(shape.center).Add<ModelViewerCameraPosition>();
}

} // namespace bw::screens
