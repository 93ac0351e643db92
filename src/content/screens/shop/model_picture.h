#pragma once

#include "engine/core/geometry.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"

#include <string>

namespace bw::screens {

/// The camera of a screen that shows a finished model: it draws only the model viewer's layer, with no sky, fog or
/// shadow, into the picture that the screen shows.
Template ModelPictureCamera(std::string name, const TexturePtr& picture);

/// Marks the middle of a finished model's `shape`, in its root's space, as the point that the viewer circles. The
/// marker stands directly under the root, since the panels take the marker's parent for the model and destroy it.
void MarkViewingPoint(Object& model, const Bounds& shape);

} // namespace bw::screens
