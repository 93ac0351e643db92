#include "content/screens/shop/model_picture.h"

#include "engine/render/camera.h"
#include "game/layers.h"

namespace bw::screens {
namespace {

constexpr float kModelFieldOfView = 35; ///< Degrees.

} // namespace

Template ModelPictureCamera(std::string name, const TexturePtr& picture) {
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

} // namespace bw::screens
