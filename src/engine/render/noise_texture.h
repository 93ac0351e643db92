#pragma once

#include "engine/render/texture.h"

namespace bw {

/// The shaders' `noise`: broad, medium and fine blotches in red, green and blue, and clouds in alpha. It tiles.
TexturePtr NoiseTexture();

} // namespace bw
