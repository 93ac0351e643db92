#pragma once

#include "engine/render/texture.h"
#include "engine/scene/template.h"

#include <string>

namespace bw::screens {

/// The camera of a screen that shows a finished model: it draws only the model viewer's layer, with no sky, fog or
/// shadow, into the picture that the screen shows.
Template ModelPictureCamera(std::string name, const TexturePtr& picture);

} // namespace bw::screens
