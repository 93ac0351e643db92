#pragma once

#include "engine/scene/component.h"

namespace bw {

/// Marks the point of a model that the viewer's camera looks at.
class ModelViewerCameraPosition : public Component {};

} // namespace bw
